// The animated full figure of a hero in the interface. Each hero's figure is built once, kept under the
// requested name code and afterwards only shown or hidden; at most one is visible.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class AnimHeroUI : public engine::Component {
public:
    std::map<std::string, engine::Handle<engine::GameObject>> listHeroAnim;
    engine::Handle<engine::GameObject> animHolder;
    std::string curHero;  // a name code for which ShowAnimHero does nothing (a template value)

    // Shows the component and the hero's figure (the Knight's when the hero has none); with
    // `show_appear_and_dance` the figure plays "appear" and then loops "idle".
    void ShowAnimHero(const std::string& namecode, bool show_appear_and_dance);
    // Hides the component; the figures stay cached.
    void Hide();
};
