// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Science: general science across the solar system, the human body, plants, matter,
// energy and the Earth; the right answer is stored first.
QList<QuizQuestion> QuizBank::science()
{
    // Builds and returns the whole list on each call; nothing is cached, shuffled or checked here.
    // A row holds the question, its four options, and the right answer again as text rather than
    // as a position. The last field therefore has to match one option character for character: the
    // boiling point row has "100°C" in both places, degree sign included, and rewording one copy
    // means rewording the other. Options can change places without touching the answer field. An
    // option can be wrong in one row and right in another, as "Nitrogen" is for photosynthesis and
    // for the atmosphere, so a text counts only within its own row.
    return {
        {"What planet is known as the Red Planet?", {"Mars", "Venus", "Jupiter", "Saturn"}, "Mars"},
        {"What is the boiling point of water?", {"100°C", "0°C", "50°C", "90°C"}, "100°C"},
        {"Which gas do plants take in from the air for photosynthesis?", {"Carbon dioxide", "Oxygen", "Nitrogen", "Hydrogen"}, "Carbon dioxide"},
        {"Which planet is closest to the Sun?", {"Mercury", "Venus", "Earth", "Mars"}, "Mercury"},
        {"Which organ pumps blood around the human body?", {"Heart", "Lungs", "Liver", "Kidneys"}, "Heart"},
        {"What is the largest planet in our solar system?", {"Jupiter", "Saturn", "Neptune", "Earth"}, "Jupiter"},
        {"Which vitamin does human skin make when exposed to sunlight?", {"Vitamin D", "Vitamin C", "Vitamin A", "Vitamin K"}, "Vitamin D"},
        {"What is the Earth's natural satellite?", {"The Moon", "Phobos", "Titan", "Europa"}, "The Moon"},
        {"Which gas makes up most of the Earth's atmosphere?", {"Nitrogen", "Oxygen", "Carbon dioxide", "Argon"}, "Nitrogen"},
        {"Which force makes an apple fall from a tree to the ground?", {"Gravity", "Friction", "Magnetism", "Tension"}, "Gravity"},
        {"How many bones are there in the adult human body?", {"206", "201", "212", "300"}, "206"},
        {"What are animals that eat only plants called?", {"Herbivores", "Carnivores", "Omnivores", "Decomposers"}, "Herbivores"},
        {"Which part of a plant carries out most of its photosynthesis?", {"Leaf", "Root", "Stem", "Flower"}, "Leaf"},
        {"What is the change of water vapour into liquid water called?", {"Condensation", "Evaporation", "Sublimation", "Melting"}, "Condensation"},
        {"Which natural mineral is the hardest on the Mohs scale?", {"Diamond", "Quartz", "Topaz", "Calcite"}, "Diamond"},
        {"What does a thermometer measure?", {"Temperature", "Pressure", "Humidity", "Wind speed"}, "Temperature"},
        {"Sound cannot travel through which of these?", {"A vacuum", "Water", "Air", "Steel"}, "A vacuum"},
        {"What type of energy does an object have because of its motion?", {"Kinetic energy", "Potential energy", "Chemical energy", "Nuclear energy"}, "Kinetic energy"},
        {"Which of these planets has a ring system?", {"Saturn", "Mars", "Mercury", "Venus"}, "Saturn"},
        {"What is the main source of energy for life on Earth?", {"The Sun", "The Moon", "Wind", "Coal"}, "The Sun"},
        {"Which instrument is used to see very small objects such as cells?", {"Microscope", "Telescope", "Periscope", "Stethoscope"}, "Microscope"},
        {"Which of these is a renewable source of energy?", {"Solar energy", "Coal", "Petroleum", "Natural gas"}, "Solar energy"},
        {"In which layer of the atmosphere is the ozone layer found?", {"Stratosphere", "Troposphere", "Mesosphere", "Thermosphere"}, "Stratosphere"},
        {"Which disease is caused by a lack of vitamin C?", {"Scurvy", "Rickets", "Beriberi", "Night blindness"}, "Scurvy"},
        {"About how long does the Earth take to go once around the Sun?", {"365 days", "30 days", "24 hours", "7 days"}, "365 days"},
        {"What causes day and night on the Earth?", {"Its rotation on its axis", "Its revolution around the Sun", "The Moon's orbit", "The tilt of its axis"}, "Its rotation on its axis"},
        {"Which organs filter the blood to make urine?", {"Kidneys", "Lungs", "Liver", "Stomach"}, "Kidneys"},
        {"Which of these is attracted by a magnet?", {"An iron nail", "A copper wire", "A plastic spoon", "A wooden stick"}, "An iron nail"},
        {"Apart from the Sun, which star is nearest to the Earth?", {"Proxima Centauri", "Sirius", "Polaris", "Betelgeuse"}, "Proxima Centauri"},
        {"What is the outermost solid layer of the Earth called?", {"Crust", "Mantle", "Outer core", "Inner core"}, "Crust"},
        {"A seesaw is an example of which simple machine?", {"Lever", "Pulley", "Wedge", "Screw"}, "Lever"},
    };
}
