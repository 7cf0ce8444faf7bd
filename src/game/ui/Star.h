// A row of star images built at run time: a star count (lit stars, then unlit ones up to the row's size) or
// a set of on/off stars the player may pick a count from by tapping. Every redraw destroys the row's star
// objects and builds new ones, named "Star_1", "Star_2", ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

enum class StartType : int32_t { Normal = 0, BoolArray = 1 };

class Star : public engine::Component {
public:
    static constexpr float kStarSize = 30.0f;

    int32_t num_star = 0;  // the count last drawn in count mode, at most max_star
    int32_t max_star = 5;
    StartType type = StartType::Normal;
    std::vector<bool> values = std::vector<bool>(5, false);  // the on/off states in BoolArray mode
    bool userCanChange = true;
    std::string star_active = "Images/UI/star_active";
    std::string star_inactive = "Images/UI/star_inactive";
    bool HIDE_INACTIVE_STAR = false;  // count mode draws no unlit stars

    // Count mode: `star` lit stars (a negative count as 0, at most max_star), then unlit ones up to
    // max_star unless HIDE_INACTIVE_STAR. The mode is not changed.
    void ChangeStar(int32_t star);
    // BoolArray mode: one star per entry, lit where the entry is true.
    void ChangeStar(const std::vector<bool>& stars);
    // Draws num_star again.
    void UpdateStar();
    const std::string& LoadStarSprite(bool isActive) const { return isActive ? star_active : star_inactive; }
    // In BoolArray mode with userCanChange, lights the stars up to and including `index`.
    void ClickStar(int32_t index);
    int32_t GetNumActive() const;

protected:
    void start() override;

private:
    void clearStars();
    void addStar(int32_t index, bool active);
};
