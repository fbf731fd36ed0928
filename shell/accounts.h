// The game's ids with outside services, and its addresses on the web. A publisher puts its own here.
#pragma once

namespace mg::shell::accounts {

inline constexpr const char* bannerAdUnit = "ads.example/morrowgate/banner";
inline constexpr const char* rewardedVideoAdUnit = "ads.example/morrowgate/rewarded";
inline constexpr const char* pushAppId = "push.example/morrowgate";
inline constexpr const char* pushSender = "000000000000";
inline constexpr const char* socialAppId = "social.example/morrowgate";

inline constexpr const char* appId = "com.example.morrowgate";
inline constexpr const char* storePagePrefix = "https://example.com/apps/";
inline constexpr const char* developerPage = "https://example.com/makers/morrowgate";
inline constexpr const char* imageUrl = "https://example.com/morrowgate/icon.png";

}  // namespace mg::shell::accounts
