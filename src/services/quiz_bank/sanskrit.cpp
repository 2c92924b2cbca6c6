// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Sanskrit: the Vedas and Upanishads, the epics, classical authors and their works, and the
// meanings of common words and sayings; the right answer is stored first.
QList<QuizQuestion> QuizBank::sanskrit()
{
    // Quoted words here use curly quotation marks, which need no backslash; a straight one typed
    // in their place would end the literal. These marks are not ASCII, so the file's encoding has
    // to be kept when it is saved. Names need one spelling throughout a row, because the answer
    // repeats the first option letter for letter: "Ved Vyasa" in one place and "Vyasa" in the
    // other would not match. Some wrong options are true of something else, so read them against
    // the exact question: "Truth alone triumphs" is the meaning of the motto in the Mundaka
    // Upanishad row, not of “Vasudhaiva Kutumbakam”.
    return {
        {"Which is the oldest Veda?", {"Rigveda", "Samaveda", "Yajurveda", "Atharvaveda"}, "Rigveda"},
        {"What is the meaning of “Vidya”?", {"Knowledge", "Wealth", "Power", "Peace"}, "Knowledge"},
        {"How many Vedas are there?", {"4", "3", "5", "6"}, "4"},
        {"Which Veda is the Veda of melodies and chants?", {"Samaveda", "Rigveda", "Yajurveda", "Atharvaveda"}, "Samaveda"},
        {"What does the word “Upanishad” literally mean?", {"Sitting down near", "Song of praise", "Book of laws", "Story of old"}, "Sitting down near"},
        {"In which Upanishad does Nachiketa learn from Yama, the god of death?", {"Katha Upanishad", "Isha Upanishad", "Kena Upanishad", "Mundaka Upanishad"}, "Katha Upanishad"},
        {"India's motto “Satyameva Jayate” is taken from which Upanishad?", {"Mundaka Upanishad", "Katha Upanishad", "Isha Upanishad", "Chandogya Upanishad"}, "Mundaka Upanishad"},
        {"Who composed the Ramayana in Sanskrit?", {"Valmiki", "Ved Vyasa", "Kalidasa", "Tulsidas"}, "Valmiki"},
        {"Who composed the Mahabharata?", {"Ved Vyasa", "Valmiki", "Kalidasa", "Bhasa"}, "Ved Vyasa"},
        {"How many kandas (books) does Valmiki's Ramayana have?", {"7", "5", "12", "18"}, "7"},
        {"Which epic contains the Bhagavad Gita?", {"Mahabharata", "Ramayana", "Raghuvamsha", "Kumarasambhava"}, "Mahabharata"},
        {"How many chapters does the Bhagavad Gita have?", {"18", "12", "24", "7"}, "18"},
        {"Who wrote the play Abhijnanashakuntalam?", {"Kalidasa", "Bhasa", "Bhavabhuti", "Banabhatta"}, "Kalidasa"},
        {"Who wrote the prose romance Kadambari?", {"Banabhatta", "Dandin", "Kalidasa", "Bhasa"}, "Banabhatta"},
        {"Who wrote the play Mricchakatika (“The Little Clay Cart”)?", {"Shudraka", "Bhavabhuti", "Kalidasa", "Vishakhadatta"}, "Shudraka"},
        {"Who wrote the Gita Govinda?", {"Jayadeva", "Kalidasa", "Bhartrihari", "Bhasa"}, "Jayadeva"},
        {"Who wrote the Panchatantra?", {"Vishnu Sharma", "Narayana Pandit", "Kalidasa", "Somadeva"}, "Vishnu Sharma"},
        {"Who wrote the Ashtadhyayi, the classic grammar of Sanskrit?", {"Panini", "Patanjali", "Katyayana", "Yaska"}, "Panini"},
        {"Who wrote the Arthashastra?", {"Kautilya", "Kalidasa", "Panini", "Banabhatta"}, "Kautilya"},
        {"Who wrote the Yoga Sutras?", {"Patanjali", "Panini", "Kapila", "Kautilya"}, "Patanjali"},
        {"Who wrote the Natyashastra, the ancient text on drama and dance?", {"Bharata Muni", "Panini", "Patanjali", "Kautilya"}, "Bharata Muni"},
        {"Who compiled the Amarakosha, a thesaurus of Sanskrit words?", {"Amarasimha", "Panini", "Bhartrihari", "Jayadeva"}, "Amarasimha"},
        {"Who was the great teacher of Advaita Vedanta who wrote commentaries on the Upanishads?", {"Adi Shankaracharya", "Ramanuja", "Madhvacharya", "Vallabhacharya"}, "Adi Shankaracharya"},
        {"What is the meaning of “Jala”?", {"Water", "Fire", "Air", "Earth"}, "Water"},
        {"What is the meaning of “Surya”?", {"Sun", "Moon", "Star", "Sky"}, "Sun"},
        {"What is the meaning of “Guru”?", {"Teacher", "Student", "King", "Friend"}, "Teacher"},
        {"What is the meaning of “Mata”?", {"Mother", "Father", "Sister", "Daughter"}, "Mother"},
        {"What is the meaning of “Vriksha”?", {"Tree", "River", "Mountain", "Flower"}, "Tree"},
        {"What is the meaning of “Ahimsa”?", {"Non-violence", "Truth", "Courage", "Charity"}, "Non-violence"},
        {"What is the meaning of “Vasudhaiva Kutumbakam”?", {"The world is one family", "Truth alone triumphs", "Knowledge is power", "Service is worship"}, "The world is one family"},
    };
}
