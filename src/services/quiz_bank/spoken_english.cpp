// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Spoken English: pronunciation, word stress and intonation, and polite or formal phrasing.
// The right answer is stored first in most questions, third in three and fourth in two.
QList<QuizQuestion> QuizBank::spokenEnglish()
{
    // Returns a freshly built list in which a row holds a question, four options and the right
    // answer repeated as text. Since the right option's place varies, the last field and not the
    // position tells which one is right; it must equal that option exactly, escaped quotes
    // included, as in the "chemistry" row. "Both are correct" speaks of the two options before it,
    // so such a row can't be reordered freely: for "schedule" it follows SHED-yool and SKED-yool
    // and is right, while for "record" it is a wrong choice. "None of these" is only ever a wrong
    // choice and stands last.
    return {
        {"What is the correct intonation for yes/no questions?", {"Rising", "Falling", "Flat", "None of these"}, "Rising"},
        {"Which is the most formal greeting?", {"Hey", "Hi", "Hello", "Good morning"}, "Good morning"},
        {"How is \"schedule\" pronounced?", {"SHED-yool", "SKED-yool", "Both are correct", "None of these"}, "Both are correct"},
        {"Which intonation is usual at the end of a wh-question such as \"Where do you live?\"", {"Falling", "Rising", "Flat", "None of these"}, "Falling"},
        {"Where is the stress in the noun \"record\", as in \"a world record\"?", {"REC-ord", "re-CORD", "Both are correct", "None of these"}, "REC-ord"},
        {"Which syllable is stressed in \"banana\"?", {"ba-NA-na", "BA-na-na", "ba-na-NA", "None of these"}, "ba-NA-na"},
        {"Which syllable is stressed in \"comfortable\"?", {"COM-for-ta-ble", "com-FOR-ta-ble", "com-for-TA-ble", "com-for-ta-BLE"}, "COM-for-ta-ble"},
        {"Which syllable carries the main stress in \"photographer\"?",
         {"pho-TOG-ra-pher", "PHO-tog-ra-pher", "pho-tog-RA-pher", "pho-tog-ra-PHER"}, "pho-TOG-ra-pher"},
        {"Which syllable carries the main stress in \"education\"?", {"ed-u-CA-tion", "ED-u-ca-tion", "ed-U-ca-tion", "ed-u-ca-TION"}, "ed-u-CA-tion"},
        {"How is \"often\" pronounced?", {"OFF-en", "OFF-ten", "Both are correct", "None of these"}, "Both are correct"},
        {"Which sound does \"ph\" stand for in \"phone\"?", {"An \"f\" sound", "A \"p\" sound", "An \"h\" sound", "A \"v\" sound"}, "An \"f\" sound"},
        {"How is the \"ch\" in \"chemistry\" pronounced?",
         {"Like \"k\" in \"kite\"", "Like \"ch\" in \"chair\"", "Like \"sh\" in \"shoe\"", "Like \"j\" in \"jam\""}, "Like \"k\" in \"kite\""},
        {"How is the \"-ed\" ending in \"walked\" pronounced?", {"Like \"t\"", "Like \"d\"", "Like \"id\"", "It is silent"}, "Like \"t\""},
        {"Which letter is silent in \"island\"?", {"S", "I", "L", "D"}, "S"},
        {"In which word is the letter \"w\" silent?", {"Write", "Water", "Window", "Twin"}, "Write"},
        {"How is \"colonel\" pronounced?", {"KER-nel", "KOL-o-nel", "ko-LO-nel", "KOL-nel"}, "KER-nel"},
        {"Which word rhymes with \"through\"?", {"Blue", "Rough", "Though", "Cough"}, "Blue"},
        {"How is \"Wednesday\" pronounced?", {"WENZ-day", "WED-nes-day", "WEDS-day", "wed-NES-day"}, "WENZ-day"},
        {"How is \"either\" pronounced?", {"EE-ther", "EYE-ther", "Both are correct", "None of these"}, "Both are correct"},
        {"Which is the most polite way to ask someone to repeat something?",
         {"Could you repeat that, please?", "What?", "Say it again.", "Huh?"}, "Could you repeat that, please?"},
        {"Which is the polite way to interrupt someone?",
         {"Excuse me, may I say something?", "Stop talking.", "Listen to me now.", "Hey, you!"}, "Excuse me, may I say something?"},
        {"What is a polite reply to \"Thank you\"?", {"You're welcome.", "Obviously.", "Whatever.", "I know."}, "You're welcome."},
        {"Which is the most polite way to ask for help?",
         {"Help me.", "Do this for me.", "You must help me.", "Could you please help me?"}, "Could you please help me?"},
        {"Which closing is the most formal for a letter or email?", {"Yours sincerely", "Cheers", "See you", "Take care"}, "Yours sincerely"},
        {"Which is a formal way to answer the phone at work?",
         {"Good morning, how may I help you?", "Yeah?", "Who is this?", "What do you want?"}, "Good morning, how may I help you?"},
        {"Which is the polite way to decline an invitation?",
         {"I'm afraid I can't make it.", "No way.", "I don't want to come.", "Not interested."}, "I'm afraid I can't make it."},
        {"What is the traditional reply to the formal greeting \"How do you do?\"",
         {"How do you do?", "I'm fine, thanks.", "Not bad.", "Same here."}, "How do you do?"},
        {"Which is the polite way to ask to enter a room?", {"May I come in?", "I'm coming in.", "Let me in.", "Move aside."}, "May I come in?"},
        {"Which is a polite way to disagree?",
         {"I see your point, but I disagree.", "You're wrong.", "That's nonsense.", "What rubbish!"}, "I see your point, but I disagree."},
        {"Which word completes the polite request \"Would you ___ passing the salt?\"", {"mind", "like", "want", "please"}, "mind"},
    };
}
