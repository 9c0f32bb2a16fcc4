#pragma once
// The interface texts that the code asks for by name; the labels of the scenes name theirs in
// scene data. Code reads a key through these names, so that the resources check can hold every
// language's table to them (a key added here without its texts fails the check).
namespace ui_key {

inline constexpr const char* quitGame = "message_quitGame";
inline constexpr const char* openChapter = "message_openChapter";
inline constexpr const char* preStageClear = "message_preStageClear";
inline constexpr const char* notGold = "message_notGold";
inline constexpr const char* notAvailable = "message_notAvailable";
inline constexpr const char* resetStage = "message_resetStage";
inline constexpr const char* resetStageDone = "message_resetStageDone";
inline constexpr const char* chapterWord = "menu_chapter";
inline constexpr const char* languageConfirm = "lang_confirm";
inline constexpr const char* achievementLocked = "achievement_locked";
inline constexpr const char* achievementUnlocked = "achievement_unlocked";
inline constexpr const char* boardYou = "board_you";
inline constexpr const char* adsLeft = "limitAds";
inline constexpr const char* getGold = "message_getGold";
inline constexpr const char* limitAds = "message_limitAds";
inline constexpr const char* reminderText = "noti_text";
inline constexpr const char* reminderTitle = "noti_title";
// The question of changing to a language, by JsonDataGame::MyLang.
inline constexpr const char* languageQuestion[] = {"lang_en", "lang_kr", "lang_jp", "lang_ru"};

// Every key above.
inline constexpr const char* all[] = {
    quitGame,
    openChapter,
    preStageClear,
    notGold,
    notAvailable,
    resetStage,
    resetStageDone,
    chapterWord,
    languageConfirm,
    achievementLocked,
    achievementUnlocked,
    boardYou,
    adsLeft,
    getGold,
    limitAds,
    reminderText,
    reminderTitle,
    languageQuestion[0],
    languageQuestion[1],
    languageQuestion[2],
    languageQuestion[3],
};

}  // namespace ui_key
