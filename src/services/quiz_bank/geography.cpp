// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Geography: continents, oceans, rivers, deserts and landforms, the Earth and its atmosphere,
// and the physical geography of India; the right answer is stored first.
QList<QuizQuestion> QuizBank::geography()
{
    // The wording of a question decides which option is right, so keep the qualifiers when
    // editing. "Hot desert" makes the Sahara correct, since Antarctica is a larger desert but a
    // cold one, and "peninsular India" moves the longest river from the Ganga to the Godavari. The
    // same text can be right in one row and wrong in another: "Australia" is a wrong option for
    // the largest continent and the answer for the smallest. The capital of Australia row also
    // stands word for word in generalKnowledge(), so a change to one needs the same change in the
    // other, and joining the two lists gives that question twice.
    return {
        {"What is the largest continent?", {"Asia", "Africa", "Europe", "Australia"}, "Asia"},
        {"What is the largest ocean?", {"Pacific", "Atlantic", "Indian", "Arctic"}, "Pacific"},
        {"What is the smallest continent by area?", {"Australia", "Europe", "Antarctica", "South America"}, "Australia"},
        {"Which is the largest country in the world by area?", {"Russia", "Canada", "China", "United States"}, "Russia"},
        {"What is the highest mountain in the world above sea level?", {"Mount Everest", "K2", "Kangchenjunga", "Makalu"}, "Mount Everest"},
        {"Which is the largest hot desert in the world?", {"Sahara", "Arabian", "Gobi", "Kalahari"}, "Sahara"},
        {"Which is the largest island in the world?", {"Greenland", "New Guinea", "Borneo", "Madagascar"}, "Greenland"},
        {"Which is the highest and largest plateau in the world?", {"Tibetan Plateau", "Deccan Plateau", "Colorado Plateau", "Chota Nagpur Plateau"}, "Tibetan Plateau"},
        {"Which is the longest river in Africa?", {"Nile", "Congo", "Niger", "Zambezi"}, "Nile"},
        {"Which mountain range is traditionally taken as a border between Europe and Asia?", {"Ural Mountains", "Alps", "Andes", "Rocky Mountains"}, "Ural Mountains"},
        {"What is the capital of Australia?", {"Canberra", "Sydney", "Melbourne", "Perth"}, "Canberra"},
        {"Which imaginary line divides the Earth into the Northern and Southern Hemispheres?", {"Equator", "Prime Meridian", "Tropic of Cancer", "International Date Line"}, "Equator"},
        {"What is the longitude of the Prime Meridian?", {"0°", "90°", "180°", "45°"}, "0°"},
        {"Which line of latitude passes through the middle of India?", {"Tropic of Cancer", "Equator", "Tropic of Capricorn", "Arctic Circle"}, "Tropic of Cancer"},
        {"What causes day and night on the Earth?", {"Rotation of the Earth", "Revolution of the Earth", "Tilt of the Earth's axis", "Phases of the Moon"}, "Rotation of the Earth"},
        {"About how long does the Earth take to go once around the Sun?", {"365 days", "30 days", "24 hours", "180 days"}, "365 days"},
        {"Which layer of the atmosphere is closest to the Earth's surface?", {"Troposphere", "Stratosphere", "Mesosphere", "Thermosphere"}, "Troposphere"},
        {"Which is the longest river flowing in India?", {"Ganga", "Godavari", "Yamuna", "Narmada"}, "Ganga"},
        {"Which is the longest river of peninsular India?", {"Godavari", "Krishna", "Narmada", "Kaveri"}, "Godavari"},
        {"Which river is known as the \"Sorrow of Bihar\"?", {"Kosi", "Damodar", "Son", "Gandak"}, "Kosi"},
        {"The Sundarbans delta is formed mainly by which rivers?", {"Ganga and Brahmaputra", "Indus and Sutlej", "Godavari and Krishna", "Narmada and Tapi"}, "Ganga and Brahmaputra"},
        {"Which desert lies mostly in the Indian state of Rajasthan?", {"Thar Desert", "Gobi Desert", "Kalahari Desert", "Atacama Desert"}, "Thar Desert"},
        {"Which is the largest state of India by area?", {"Rajasthan", "Madhya Pradesh", "Maharashtra", "Uttar Pradesh"}, "Rajasthan"},
        {"Which Indian state has the longest coastline?", {"Gujarat", "Kerala", "Odisha", "Tamil Nadu"}, "Gujarat"},
        {"What is the southernmost point of mainland India?", {"Kanyakumari", "Rameswaram", "Kochi", "Chennai"}, "Kanyakumari"},
        {"Which strait separates India from Sri Lanka?", {"Palk Strait", "Strait of Malacca", "Bering Strait", "Strait of Gibraltar"}, "Palk Strait"},
        {"Which sea lies to the west of India?", {"Arabian Sea", "Bay of Bengal", "Red Sea", "Caspian Sea"}, "Arabian Sea"},
        {"Which monsoon brings most of India's rainfall?", {"South-west monsoon", "North-east monsoon", "Retreating monsoon", "Western disturbances"}, "South-west monsoon"},
        {"Which soil is best suited for growing cotton?", {"Black soil", "Red soil", "Laterite soil", "Alluvial soil"}, "Black soil"},
        {"Which boundary line was drawn in 1947 between India and Pakistan?", {"Radcliffe Line", "McMahon Line", "Durand Line", "Maginot Line"}, "Radcliffe Line"},
    };
}
