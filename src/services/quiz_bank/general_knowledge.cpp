// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// General Knowledge: world capitals and landmarks, India's national symbols, famous people and
// discoveries, sport, science and everyday facts; the right answer is stored first.
QList<QuizQuestion> QuizBank::generalKnowledge()
{
    // Each row gives, by position, the question, four options and the answer repeated as text, not
    // as an index. A correction to the first option therefore has to be made in the last string
    // too, or the answer no longer matches any option. Numbers are kept as text as well: a leap
    // year is 365 + 1 = "366". Small qualifiers keep answers exact: "at the start" allows for
    // players sent off later in a match, and "normally held" allows for the Summer Games that were
    // postponed by a year. Quotation marks inside a question need a backslash, or they would end
    // the literal early.
    return {
        {"What is the currency of Japan?", {"Yen", "Won", "Yuan", "Ringgit"}, "Yen"},
        {"What is the most abundant element in the universe?", {"Hydrogen", "Oxygen", "Carbon", "Helium"}, "Hydrogen"},
        {"What is the capital of Australia?", {"Canberra", "Sydney", "Melbourne", "Perth"}, "Canberra"},
        {"Who painted the Mona Lisa?", {"Leonardo da Vinci", "Michelangelo", "Raphael", "Pablo Picasso"}, "Leonardo da Vinci"},
        {"What is the national animal of India?", {"Tiger", "Lion", "Elephant", "Leopard"}, "Tiger"},
        {"What is the national bird of India?", {"Peacock", "Parrot", "Eagle", "Sparrow"}, "Peacock"},
        {"Who wrote India's national anthem, \"Jana Gana Mana\"?",
         {"Rabindranath Tagore", "Bankim Chandra Chatterjee", "Sarojini Naidu", "Muhammad Iqbal"}, "Rabindranath Tagore"},
        {"How many players does each team have on the field at the start of a football (soccer) match?", {"11", "9", "10", "12"}, "11"},
        {"Which is the largest planet in our solar system?", {"Jupiter", "Saturn", "Neptune", "Earth"}, "Jupiter"},
        {"In which city is the Taj Mahal?", {"Agra", "Delhi", "Jaipur", "Lucknow"}, "Agra"},
        {"Who was the first person to walk on the Moon?", {"Neil Armstrong", "Buzz Aldrin", "Yuri Gagarin", "Michael Collins"}, "Neil Armstrong"},
        {"Who was the first Indian citizen to travel into space?", {"Rakesh Sharma", "Kalpana Chawla", "Sunita Williams", "Ravish Malhotra"}, "Rakesh Sharma"},
        {"How many days are there in a leap year?", {"366", "365", "364", "367"}, "366"},
        {"Which country gave the Statue of Liberty to the United States?", {"France", "United Kingdom", "Spain", "Italy"}, "France"},
        {"What is the capital of Canada?", {"Ottawa", "Toronto", "Vancouver", "Montreal"}, "Ottawa"},
        {"Who wrote \"Romeo and Juliet\"?", {"William Shakespeare", "Charles Dickens", "Jane Austen", "Mark Twain"}, "William Shakespeare"},
        {"In which country are the pyramids of Giza?", {"Egypt", "Mexico", "Peru", "Sudan"}, "Egypt"},
        {"Which Indian city is known as the \"Pink City\"?", {"Jaipur", "Jodhpur", "Udaipur", "Bikaner"}, "Jaipur"},
        {"In which year did India gain independence?", {"1947", "1950", "1942", "1857"}, "1947"},
        {"Which instrument measures atmospheric pressure?", {"Barometer", "Thermometer", "Hygrometer", "Anemometer"}, "Barometer"},
        {"Who discovered penicillin?", {"Alexander Fleming", "Louis Pasteur", "Edward Jenner", "Marie Curie"}, "Alexander Fleming"},
        {"Which scientist developed the theory of relativity?", {"Albert Einstein", "Isaac Newton", "Galileo Galilei", "Niels Bohr"}, "Albert Einstein"},
        {"How often are the Summer Olympic Games normally held?",
         {"Every four years", "Every two years", "Every three years", "Every five years"}, "Every four years"},
        {"What is the chemical symbol for gold?", {"Au", "Ag", "Fe", "Gd"}, "Au"},
        {"Which is the highest mountain above sea level?", {"Mount Everest", "K2", "Kangchenjunga", "Kilimanjaro"}, "Mount Everest"},
        {"Which bird is widely used as a symbol of peace?", {"Dove", "Eagle", "Crow", "Owl"}, "Dove"},
        {"What is the official language of Brazil?", {"Portuguese", "Spanish", "French", "English"}, "Portuguese"},
        {"Who is known in India as the \"Father of the Nation\"?",
         {"Mahatma Gandhi", "Jawaharlal Nehru", "Subhas Chandra Bose", "Vallabhbhai Patel"}, "Mahatma Gandhi"},
        {"Which vitamin does the skin make when it is exposed to sunlight?", {"Vitamin D", "Vitamin C", "Vitamin A", "Vitamin K"}, "Vitamin D"},
        {"Which animal is known as the \"ship of the desert\"?", {"Camel", "Horse", "Elephant", "Donkey"}, "Camel"},
    };
}
