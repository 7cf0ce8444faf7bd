// A world sprite whose picture is downloaded when it starts; nothing is cached, and a failed download leaves
// the renderer's sprite as it was.
#pragma once

#include <string>

#include "engine/core/Component.h"

class RemoteSprite : public engine::Component {
public:
    ~RemoteSprite() override;

    // The asset host's test picture unless set before start.
    std::string url;

protected:
    void start() override;

private:
    std::string shownSprite_;
};
