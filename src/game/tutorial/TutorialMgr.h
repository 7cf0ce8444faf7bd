// The tutorial manager's side of scene loads. No tutorial runs in this build yet, so after a scene load
// there is never a finished one to close; the call only writes its test-mode line.
#pragma once

class TutorialMgr {
public:
    // Called after each scene load.
    static void UpdateScene();
    // Drops the pending finish callback of the running tutorial; with no tutorial there is none to drop.
    static void ClearCallback() {}
};
