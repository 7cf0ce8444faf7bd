// The store grants of the battle pass and growth fund products: a charged transaction of one of them that
// reaches no waiting purchase (an earlier run's, or one whose flow was cut short) is applied by its own rule,
// once, when the store hands it over.
#pragma once

class PaidOfferGrants {
public:
    // Registers the grants of the products the current configuration sells; call before the store starts.
    static void Register();
};
