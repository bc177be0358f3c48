#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdText.h"
#include "ads/AddIDGetter.h"
#include "ads/AdsManager.h"
#include "ads/HouseCardDeck.h"
#include "ads/HouseInterstitialNetwork.h"
#include "ads/HouseVideoNetwork.h"
#include "host/null/FixedClock.h"
#include "host/null/MemoryLog.h"
#include "host/null/MemoryPreferenceStore.h"
#include "text/FixedLanguageSource.h"
#include "text/ShippedTexts.h"
#include "text/TextStore.h"

namespace qb::test {

inline const TextStore& ShippedTextStore() { return testing_texts::ShippedTexts(); }

inline const TextTable& ShippedAdTable() {
    static const TextTable table = AdText::LoadTable(QB_DATA_DIR);
    return table;
}

// A house card that stays up until the test closes it, or one closed as soon as it shows.
class HeldCardView final : public IHouseCardView {
public:
    void ShowCard(const HouseCard& card, std::function<void()> onClosed) override {
        cards.push_back(card);
        close = std::move(onClosed);
        if (instant) Close();
    }
    bool IsOpen() const { return static_cast<bool>(close); }
    void Close() { std::exchange(close, nullptr)(); }

    std::vector<HouseCard> cards;
    bool instant = false;

private:
    std::function<void()> close;
};

// A house video that plays until the test ends it, or one watched to its end as soon as it starts.
class HeldVideoView final : public IHouseVideoView {
public:
    void ShowVideo(const std::string& placement, std::function<void(ShowResult)> onEnded) override {
        placements.push_back(placement);
        end = std::move(onEnded);
        if (instant) End(ShowResult::Finished);
    }
    bool IsPlaying() const { return static_cast<bool>(end); }
    void End(ShowResult result) { std::exchange(end, nullptr)(result); }

    std::vector<std::string> placements;
    bool instant = false;

private:
    std::function<void(ShowResult)> end;
};

// Both sides of the advertisements over the stand-in networks, a fixed clock and a fresh preference
// store, started as the app starts them.
struct AdsWorld {
    explicit AdsWorld(StandInAdMode mode = StandInAdMode::ready, Defs::LANGUAGE lang = Defs::LANGUAGE::en)
        : language(lang),
          texts(ShippedAdTable(), language),
          deck(texts, ShippedTextStore().TipsTable()),
          interstitial(mode, deck, cardView),
          video(mode, videoView),
          manager(interstitial, video, log, {"desktop"}),
          getter({manager, preferences, clock, texts, log}) {
        getter.Start();
        manager.Start();
    }

    // Asks for a full-screen ad; the counter goes up when the request is over.
    void Request() {
        getter.RequestInterstitialAd([this] { ++closed; });
    }
    bool AnythingShowing() const { return cardView.IsOpen() || videoView.IsPlaying(); }
    std::optional<int32_t> ShowCount() const {
        if (!preferences.HasKey(AddIDGetter::AD_SHOW_COUNT_KEY)) return std::nullopt;
        return preferences.GetInt(AddIDGetter::AD_SHOW_COUNT_KEY);
    }

    FixedClock clock{LocalDateTime{2026, 12, 25, 12, 0, 0}};
    MemoryPreferenceStore preferences;
    MemoryLog log;
    FixedLanguageSource language;
    AdText texts;
    HouseCardDeck deck;
    HeldCardView cardView;
    HeldVideoView videoView;
    HouseInterstitialNetwork interstitial;
    HouseVideoNetwork video;
    AdsManager manager;
    AddIDGetter getter;
    int32_t closed = 0;
};

}  // namespace qb::test
