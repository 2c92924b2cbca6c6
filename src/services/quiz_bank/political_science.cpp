// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Political Science: India's Constitution, Parliament, executive, courts, rights and local
// government, with a few general civics questions; the right answer is stored first.
QList<QuizQuestion> QuizBank::politicalScience()
{
    // Several answers hold only under the condition named in the question. "Since the 44th
    // Amendment (1978)" makes the count of Fundamental Rights six; before it, with the right to
    // property, it was seven, which is a wrong option here. "Unless it is dissolved earlier" and
    // "permanent President" narrow their rows in the same way. Answers that rest on Articles, ages
    // or numbers of members follow the law in force, so an amendment can make a row out of date.
    // Options such as "Both Houses" and "Neither House" do not refer to the position of other
    // options, so they read correctly in any order. Rows broken over several lines have the same
    // structure as the others.
    return {
        {"What is the supreme law of India?", {"Constitution", "Parliament", "Supreme Court", "President"}, "Constitution"},
        {"Who is the head of the Lok Sabha?", {"Speaker", "President", "Prime Minister", "Chief Justice"}, "Speaker"},
        {"Who was the chairman of the Drafting Committee of the Constitution of India?",
         {"B. R. Ambedkar", "Jawaharlal Nehru", "Rajendra Prasad", "Vallabhbhai Patel"}, "B. R. Ambedkar"},
        {"On which date did the Constitution of India come into force?",
         {"26 January 1950", "15 August 1947", "26 January 1949", "2 October 1950"}, "26 January 1950"},
        {"Who was elected the permanent President of the Constituent Assembly of India?",
         {"Rajendra Prasad", "B. R. Ambedkar", "Jawaharlal Nehru", "Vallabhbhai Patel"}, "Rajendra Prasad"},
        {"What is the minimum age for voting in elections in India?", {"18 years", "21 years", "16 years", "25 years"}, "18 years"},
        {"What is the minimum age for election as President of India?", {"35 years", "25 years", "30 years", "40 years"}, "35 years"},
        {"Who is the ex officio Chairman of the Rajya Sabha?", {"Vice-President", "President", "Prime Minister", "Speaker"}, "Vice-President"},
        {"Who is the Supreme Commander of India's armed forces?", {"President", "Prime Minister", "Defence Minister", "Chief of Army Staff"}, "President"},
        {"How many categories of Fundamental Rights has the Constitution of India listed since the 44th Amendment (1978)?",
         {"Six", "Seven", "Five", "Eight"}, "Six"},
        {"Which Article of the Constitution abolishes untouchability?", {"Article 17", "Article 14", "Article 21", "Article 32"}, "Article 17"},
        {"Which Article did B. R. Ambedkar call the \"heart and soul\" of the Constitution?",
         {"Article 32", "Article 21", "Article 14", "Article 19"}, "Article 32"},
        {"Which writ orders that a detained person be brought before a court?", {"Habeas corpus", "Mandamus", "Certiorari", "Quo warranto"}, "Habeas corpus"},
        {"Which amendment added the Fundamental Duties to the Constitution?",
         {"42nd Amendment", "44th Amendment", "52nd Amendment", "61st Amendment"}, "42nd Amendment"},
        {"From the constitution of which country did India borrow the Directive Principles of State Policy?",
         {"Ireland", "United States", "United Kingdom", "Canada"}, "Ireland"},
        {"Which amendment gave constitutional status to Panchayati Raj institutions?",
         {"73rd Amendment", "74th Amendment", "42nd Amendment", "61st Amendment"}, "73rd Amendment"},
        {"Who administers the oath of office to the President of India?",
         {"Chief Justice of India", "Prime Minister", "Vice-President", "Speaker of the Lok Sabha"}, "Chief Justice of India"},
        {"For how many years is the Lok Sabha elected, unless it is dissolved earlier?", {"Five", "Four", "Six", "Seven"}, "Five"},
        {"Which House of Parliament is a permanent body that is never dissolved?",
         {"Rajya Sabha", "Lok Sabha", "Both Houses", "Neither House"}, "Rajya Sabha"},
        {"In which House of Parliament can a Money Bill be introduced?",
         {"Only in the Lok Sabha", "Only in the Rajya Sabha", "In either House", "Only in a joint sitting"}, "Only in the Lok Sabha"},
        {"Which body conducts elections to Parliament and the state legislatures in India?",
         {"Election Commission of India", "Supreme Court of India", "Union Public Service Commission", "Finance Commission"},
         "Election Commission of India"},
        {"With which words does the Preamble of the Constitution of India begin?",
         {"We, the people of India", "We, the citizens of India", "We, the Parliament of India", "We, the States of India"},
         "We, the people of India"},
        {"Who heads the Council of Ministers of an Indian state?", {"Chief Minister", "Governor", "Speaker", "Chief Justice of the High Court"}, "Chief Minister"},
        {"Which elected body governs a village in India?", {"Gram Panchayat", "Municipal Corporation", "Zila Parishad", "Municipal Council"}, "Gram Panchayat"},
        {"How many members can the President nominate to the Rajya Sabha?", {"12", "2", "10", "15"}, "12"},
        {"Under which Article can the President proclaim a national emergency?",
         {"Article 352", "Article 356", "Article 360", "Article 370"}, "Article 352"},
        {"What is the right of every adult citizen to vote, whatever their caste, religion, sex or wealth, called?",
         {"Universal adult franchise", "Separate electorate", "Limited franchise", "Proportional representation"}, "Universal adult franchise"},
        {"Who described democracy as \"government of the people, by the people, for the people\"?",
         {"Abraham Lincoln", "George Washington", "Winston Churchill", "Mahatma Gandhi"}, "Abraham Lincoln"},
        {"Which thinker is best known for the theory of the separation of powers?", {"Montesquieu", "Hobbes", "Machiavelli", "Marx"}, "Montesquieu"},
    };
}
