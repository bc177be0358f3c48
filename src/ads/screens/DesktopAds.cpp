/*
 * Builds the desktop ads in member order, since later parts take references to earlier ones, then
 * starts the request side before the network side; the two screens are created through the app and
 * only referenced here.
 */
#include "ads/screens/DesktopAds.h"

namespace qb::ads {

DesktopAds::DesktopAds(const Parts& parts, const Settings& settings)
    : texts(parts.adTable, parts.language),
      deck(texts, parts.tips),
      cardScreen(parts.app.AddPersistent<HouseCardScreen>(parts.app.Overlay(), texts, settings.card)),
      videoScreen(parts.app.AddPersistent<HouseVideoScreen>(parts.app.Overlay(), texts, settings.video)),
      interstitial(settings.mode, deck, cardScreen),
      video(settings.mode, videoScreen),
      manager(interstitial, video, parts.log, {settings.videoGameId}),
      getter({manager, parts.preferences, parts.clock, texts, parts.log}) {
    getter.Start();
    manager.Start();
}

}  // namespace qb::ads
