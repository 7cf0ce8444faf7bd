// Fixture: a feature model early in the order.
#pragma once
