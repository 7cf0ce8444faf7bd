// The story intro and its template.
#include "game/tutorial/PopupStoryIntro.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/animation/AnimationState.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBUserProperty.h"
#include "game/scene/SceneConfig.h"
#include "game/services/TkGameLog.h"
#include "game/sound/SoundConfig.h"
#include "game/ui/PopupBuilder.h"

namespace {

// Skeleton units are a hundred interface points on the reference screen; the pages are laid out on it.
constexpr float kFigureScale = 100.0f;
// Width and height of the reference page in interface points; FitPage divides the real rectangle
// by them.
constexpr float kPageWidth = 640.0f;
constexpr float kPageHeight = 1280.0f;

// The one registered intro. Both getInstance and awake write it, OnAnimComplete clears it, and the
// reset entry empties it at the Instances stage.
engine::Handle<PopupStoryIntro>& registered() {
    static engine::Handle<PopupStoryIntro> instance;
    static const engine::ResetEntry reset("story intro", engine::ResetStage::Instances,
                                          [] { instance.reset(); });
    return instance;
}

}  // namespace

// The same name serves as a frame's animation and as its slot: 3 gives "frame_3". QueueFrames,
// lateUpdate and PictureAt all rely on that match.
std::string PopupStoryIntro::FrameName(int32_t frame) {
    return fmt::format("frame_{0}", frame);
}

PopupStoryIntro* PopupStoryIntro::Instance() {
    return registered().get();
}

// Returns null when there are no resources, when the template cannot be instantiated or when the
// object lacks the component; in that last case the object is destroyed rather than left behind.
// The caller still has to call ShowIntro, as the new intro is inactive.
PopupStoryIntro* PopupStoryIntro::getInstance() {
    if (PopupStoryIntro* live = Instance()) return live;
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return nullptr;
    resources->registerTemplateOnce(kTemplatePath, &BuildTemplate);
    engine::GameObject* object = resources->instantiate(kTemplatePath);
    if (object == nullptr) return nullptr;
    object->setName("PopupStoryIntro");
    PopupStoryIntro* intro = object->getComponent<PopupStoryIntro>();
    if (intro == nullptr) {
        engine::destroy(object);
        return nullptr;
    }
    // The template is built inactive, so its wake-up comes later: the intro is registered now.
    registered() = intro;
    engine::dontDestroyOnLoad(object);
    return intro;
}

// No back-key binding: the intro has no way back, only the skip control.
engine::GameObject* PopupStoryIntro::BuildTemplate() {
    using engine::ui::ElementOptions;
    engine::GameObject* root = PopupBuilder::Root("PopupStoryIntro", PopupOrder::FullScreen);
    auto* intro = root->addComponent<PopupStoryIntro>();
    engine::ui::Image* back = engine::ui::createImage("BG", root, ElementOptions::stretch());
    back->setColor(engine::Color::fromRgba8(18, 16, 28));  // takes every tap while the intro plays
    engine::GameObject* figure = engine::ui::createElement("m_Anim", root, ElementOptions::stretch());
    figure->transform().setLocalScale({kFigureScale, kFigureScale, 1.0f});
    auto* skeleton = figure->addComponent<engine::SkeletonGraphic>(kSkeleton);
    // The comic plays on while the game's time scale is zero or slowed.
    skeleton->setUseUnscaledTime(true);
    intro->m_Anim = skeleton;
    engine::ui::Button* skip = PopupBuilder::CaptionButton(
        "m_BtnSkip", root, {-110.0f, 55.0f}, {180.0f, 72.0f}, engine::Color::fromRgba8(70, 90, 150));
    // In the bottom-right corner, whatever the screen's shape.
    if (auto* place = skip->gameObject().getComponent<engine::ui::RectTransform>()) {
        place->setAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
        // Set again after the anchors, since the same offset now counts from the bottom-right
        // corner: 110 points to the left and 55 up.
        place->setAnchoredPosition({-110.0f, 55.0f});
    }
    PopupBuilder::CaptionOf(skip)->setText("SKIP >>");
    intro->m_BtnSkip = skip;
    PopupBuilder::OnClick(skip, intro, &PopupStoryIntro::OnClickSkip);
    // Stays inactive until ShowIntro turns it on.
    root->setActive(false);
    return root;
}

// An intro that getInstance has already registered finds itself here and goes on; a second one
// destroys itself and leaves the registered one alone.
void PopupStoryIntro::awake() {
    engine::Handle<PopupStoryIntro>& instance = registered();
    if (instance && instance.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().setName("PopupStoryIntro");
    engine::dontDestroyOnLoad(&gameObject());
}

void PopupStoryIntro::ShowIntro() {
    // One run for each intro: a call while it plays, or after it has ended, changes nothing.
    if (current_frame > 0 || ended_) return;
    gameObject().setActive(true);
    PlayAnim();
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->PlayMusicStoryIntro();
    m_TimeStart = MyUtils::GetCurrentTimeInSeconds();
    TkGameLog::LogEvent("tut_show_intro");
    TkGameLog::LogScreen("StoryIntro", SceneConfig::SCENE_SPLASH);
}

void PopupStoryIntro::PlayAnim() {
    engine::SkeletonGraphic* figure = m_Anim.get();
    if (figure == nullptr) {
        // Nothing would ever complete: the intro would hold the first start on a blank screen.
        engine::log::error("Story intro has no figure: going on to home");
        OnAnimComplete();
        return;
    }
    // Tracks and pose are cleared first, so that nothing from an earlier state of the figure shows
    // under the first frame.
    figure->state().clearTracks();
    figure->skeleton().setToSetupPose();
    figure->state().setEmptyAnimations(0.0f);
    // Set before QueueFrames, which reads it to tell whether the first page is still open.
    current_frame = 1;
    QueueFrames(1);
}

// Every frame has its own track, so the order comes from start delays alone: each frame waits for
// the summed durations of those queued before it. With frames of 2 s and 3 s in front, the delays
// are 0, 2 and 5. The tracks from `from` on must be clear, or a new entry would line up behind an
// old one.
void PopupStoryIntro::QueueFrames(int32_t from) {
    engine::SkeletonGraphic* figure = m_Anim.get();
    if (figure == nullptr) return;
    // True while a frame of the first page is current. With the second page starting at 5, a queue
    // made at frame 3 marks frame 4 as the page's end; one made at frame 5 marks none, because the
    // skip control has already closed the page.
    const bool pageOpen = current_frame < m_NextPageFrame;
    const engine::Handle<PopupStoryIntro> self(this);
    double delay = 0.0;
    for (int32_t frame = from; frame <= m_AnimFrame; ++frame) {
        engine::TrackEntry entry =
            figure->state().addAnimation(frame, FrameName(frame), false, static_cast<float>(delay));
        // A frame that cannot be queued adds no delay, so the next one takes its place in time.
        // The last frame is different: its completion is what ends the intro, so without it the
        // intro ends here.
        if (!entry) {
            if (frame < m_AnimFrame) continue;
            engine::log::error("Story intro cannot play its last frame: going on to home");
            OnAnimComplete();
            return;
        }
        delay += entry.animationDuration();
        const bool endsPage = pageOpen && frame == m_NextPageFrame - 1;
        // The frame number and page mark are copied into the listener, and the handle makes a late
        // completion harmless once the intro is destroyed.
        entry.onComplete([self, frame, endsPage](engine::TrackEntry) {
            if (PopupStoryIntro* live = self.get()) live->OnFrameComplete(frame, endsPage);
        });
    }
}

// The counter moves on with each completed frame, which keeps OnClickSkip aimed at the frame now
// playing. After frame 9 it reads 10, which is why the skip control tests with >= and not ==.
void PopupStoryIntro::OnFrameComplete(int32_t frame, bool endsPage) {
    ++current_frame;
    if (endsPage) EndFirstPage();
    if (frame == m_AnimFrame) OnCompleteAnim();
}

// Frames stay on screen after they finish, so the page has to be emptied in one go: tracks 1 to 4
// are cleared, then the setup pose removes what they left on the skeleton. lateUpdate passes over
// the cleared tracks and does not bring their pictures back.
void PopupStoryIntro::EndFirstPage() {
    engine::SkeletonGraphic* figure = m_Anim.get();
    if (figure == nullptr) return;
    for (int32_t track = 1; track < m_NextPageFrame; ++track)
        figure->state().clearTrack(track);
    figure->skeleton().setToSetupPose();
}

// Moves on by one frame. At frame 3 it jumps frame 3 to its end, clears tracks 4 to 9, raises the
// counter to 4 and queues 4 to 9 again, so frame 4 starts at once. At frame 4 the counter reaches
// 5, and the first page is cleared before frame 5 starts.
void PopupStoryIntro::OnClickSkip() {
    if (ended_ || current_frame < 1) return;
    // Leaving on the last frame goes straight to OnAnimComplete, so "tut_complete_intro" is logged
    // only when the last frame plays out.
    if (current_frame >= m_AnimFrame) {
        OnAnimComplete();
        return;
    }
    engine::SkeletonGraphic* figure = m_Anim.get();
    if (figure == nullptr) return;
    engine::AnimationState& state = figure->state();
    if (engine::TrackEntry playing = state.getCurrent(current_frame);
        playing && !playing.isEmptyAnimation()) {
        // Its completion must not count it a second time; its last picture stays.
        playing.clearListeners(engine::TrackEventType::Complete);
        // lateUpdate ignores an entry whose delay is above zero, so the delay is dropped for the
        // last picture to be drawn.
        playing.setDelay(0.0f);
        playing.setTrackTime(playing.animationEnd());
    }
    // The later frames still wait with their old delays; they are removed so that QueueFrames can
    // give them new ones and none completes twice.
    for (int32_t track = current_frame + 1; track <= m_AnimFrame; ++track)
        state.clearTrack(track);
    ++current_frame;
    if (current_frame == m_NextPageFrame) EndFirstPage();
    QueueFrames(current_frame);
}

// Logs the seconds since ShowIntro, pauses included, before OnAnimComplete leaves the scene.
void PopupStoryIntro::OnCompleteAnim() {
    if (ended_) return;
    const double elapsed = MyUtils::GetCurrentTimeInSeconds() - m_TimeStart;
    TkGameLog::LogEvent("tut_complete_intro", AnalyticsValues{{"time_complete", elapsed}});
    OnAnimComplete();
}

// The common end for the skip control, the last frame and the two failure paths. ended_ is set
// before anything else, so whichever comes first counts the play and loads home, and later calls
// return at once.
void PopupStoryIntro::OnAnimComplete() {
    if (ended_) return;
    ended_ = true;
    TkGameLog::LogScreen("StoryMode", "StoryIntro");
    if (SoundConfig* sound = SoundConfig::getInstance()) sound->StopAllMusic();
    // Both the record and its data are needed for counting. Without them the intro still goes on
    // to home, so a player is not held here.
    if (std::shared_ptr<DBGameData> game = DBHelper::GetGameData(); game && game->data) {
        ++game->data->play_story_mode_count;
        if (std::shared_ptr<GamePlayCountModel> count = game->data->GetGamePlayCount(GameMode::StoryMode, 1))
            ++count->m_PlayCount;
        DBHelper::SaveGameData(game, false);
    } else {
        engine::log::error("Story intro ended without game data: no play counted");
    }
    engine::log::info("Story intro ended: opening home");
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, false);
    // Unregistered before it is destroyed, so Instance and getInstance no longer return an intro
    // that is on its way out.
    if (registered().get() == this) registered().reset();
    engine::destroy(&gameObject());
}

// Takes the tightest of width, height and 1. A rectangle of 480 by 1280 gives min(1, 0.75, 1),
// hence a scale of 75; a wider or taller one stays at 100 and is never enlarged.
void PopupStoryIntro::FitPage(engine::SkeletonGraphic& figure) {
    const auto* place = figure.gameObject().getComponent<engine::ui::RectTransform>();
    if (place == nullptr) return;
    const engine::Vec2 size = place->size();
    // Written as a negated test so that NaN is turned away along with zero; a rectangle with no
    // size yet would shrink the page to nothing.
    if (!(size.x > 0.0f && size.y > 0.0f)) return;
    // A screen narrower or shorter than the reference shows the whole page, smaller.
    const float scale = kFigureScale * std::min({1.0f, size.x / kPageWidth, size.y / kPageHeight});
    // Writes the scale only when it changes, as this runs every frame.
    if (figure.gameObject().transform().localScale().x != scale)
        figure.gameObject().transform().setLocalScale({scale, scale, 1.0f});
}

// Sets the slots' pictures by hand from the "picture" events, after the frame's updates. Nothing
// is drawn before PlayAnim has raised current_frame to 1.
void PopupStoryIntro::lateUpdate() {
    engine::SkeletonGraphic* figure = m_Anim.get();
    if (figure == nullptr || current_frame < 1) return;
    FitPage(*figure);
    // Each frame that plays shows the picture its animation has reached; a cleared track shows nothing.
    for (int32_t frame = 1; frame <= m_AnimFrame; ++frame) {
        const engine::TrackEntry entry = figure->state().getCurrent(frame);
        // An entry that still waits for its turn is passed over, so a queued frame shows no
        // picture ahead of its start.
        if (!entry || entry.isEmptyAnimation() || entry.delay() > 0.0f) continue;
        const std::string slot = FrameName(frame);
        if (entry.animationName() != slot || figure->skeletonData().findSlotIndex(slot) < 0) continue;
        const std::string picture = PictureAt(*figure, frame, entry.animationTime());
        // An empty name means that the frame has not reached its first picture; the slot is then
        // left as it is.
        if (!picture.empty() && figure->skeleton().attachment(slot) != picture)
            figure->skeleton().setAttachment(slot, picture);
    }
}

// The last matching event in the list wins, so the events must be in time order. With pictures at
// 0, 0.5 and 1.2 s, a time of 0.7 gives the second one. The small tolerance lets an event count at
// its own time despite rounding.
std::string PopupStoryIntro::PictureAt(const engine::SkeletonGraphic& figure, int32_t frame,
                                       double time) const {
    const engine::AnimationData* animation = figure.skeletonData().findAnimation(FrameName(frame));
    if (animation == nullptr) return {};
    std::string shown;
    for (const engine::AnimationEventData& event : animation->events)
        if (event.name == kPictureEvent && event.time <= time + 1e-6) shown = event.stringValue;
    return shown;
}
