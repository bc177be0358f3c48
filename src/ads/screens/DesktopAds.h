#pragma once

#include <memory>
#include <string>

#include "ads/AdText.h"
#include "ads/AddIDGetter.h"
#include "ads/AdsManager.h"
#include "ads/HouseCardDeck.h"
#include "ads/HouseInterstitialNetwork.h"
#include "ads/HouseVideoNetwork.h"
#include "ads/StandInAdMode.h"
#include "ads/screens/HouseCardScreen.h"
#include "ads/screens/HouseVideoScreen.h"
#include "host/ui/Application.h"

namespace qb::ads {

// The advertisements of the desktop game: the house networks drawn over every scene, the network side
// and the request side, made and started in the order the app starts them. A phone build makes the
// same two sides over its platform's networks instead.
class DesktopAds {
public:
    struct Settings {
        StandInAdMode mode = StandInAdMode::ready;
        HouseCardScreen::Options card;
        HouseVideoScreen::Options video;
        std::string videoGameId = "desktop";
    };
    struct Parts {
        ui::Application& app;
        const TextTable& adTable;  // loaded with AdText::Slots()
        const TextTable& tips;
        const ILanguageSource& language;
        IPreferenceStore& preferences;
        const IClock& clock;
        ILog& log;
    };

    DesktopAds(const Parts& parts, const Settings& settings);

    AddIDGetter& Getter() { return getter; }
    AdsManager& Manager() { return manager; }
    const AdText& Texts() const { return texts; }
    HouseCardScreen& CardScreen() { return cardScreen; }
    HouseVideoScreen& VideoScreen() { return videoScreen; }
    HouseInterstitialNetwork& InterstitialNetwork() { return interstitial; }

private:
    AdText texts;
    HouseCardDeck deck;
    HouseCardScreen& cardScreen;
    HouseVideoScreen& videoScreen;
    HouseInterstitialNetwork interstitial;
    HouseVideoNetwork video;
    AdsManager manager;
    AddIDGetter getter;
};

}  // namespace qb::ads
