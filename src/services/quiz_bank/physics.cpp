// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Physics: units, motion and forces, work and energy, light, sound, electricity and
// magnetism; the right answer is stored first.
QList<QuizQuestion> QuizBank::physics()
{
    // Numeric options carry their units inside the text, so a new value has to be worked out in
    // the unit shown. Speed is 100 m / 20 s = 5 m/s, and 0.2 m/s is the same division upside down.
    // Work is 10 N × 5 m = 50 J, with 2, 15 and 0.5 coming from dividing or adding instead. The
    // two temperature scales meet at -40, since -40 × 9/5 + 32 = -72 + 32 = -40. The wire row
    // needs "its thickness stays the same", because resistance grows with length but falls with
    // cross-section. "Velocity" answers two rows, so an answer's text does not identify its
    // question.
    return {
        {"What is the SI unit of force?", {"Newton", "Joule", "Watt", "Pascal"}, "Newton"},
        {"What is the SI unit of power?", {"Watt", "Joule", "Newton", "Pascal"}, "Watt"},
        {"What is the SI unit of electric current?", {"Ampere", "Volt", "Ohm", "Coulomb"}, "Ampere"},
        {"Which of these quantities is measured in joules?", {"Work", "Power", "Force", "Pressure"}, "Work"},
        {"How does Ohm's law relate voltage V, current I and resistance R?", {"V = IR", "V = I/R", "V = R/I", "V = I + R"}, "V = IR"},
        {"What is the approximate acceleration due to gravity at the Earth's surface?", {"9.8 m/s²", "8.9 m/s²", "98 m/s²", "1.6 m/s²"}, "9.8 m/s²"},
        {"Newton's first law of motion is also known as the law of what?", {"Inertia", "Acceleration", "Gravitation", "Reflection"}, "Inertia"},
        {"What is the approximate speed of light in a vacuum?", {"300,000 km/s", "30,000 km/s", "3,000 km/s", "300 km/s"}, "300,000 km/s"},
        {"Which colour of visible light has the longest wavelength?", {"Red", "Violet", "Blue", "Green"}, "Red"},
        {"Momentum is the product of mass and what?", {"Velocity", "Acceleration", "Force", "Time"}, "Velocity"},
        {"What does a voltmeter measure?", {"Potential difference", "Electric current", "Resistance", "Electric power"}, "Potential difference"},
        {"What kind of image does a plane mirror form?", {"Virtual and erect", "Real and inverted", "Real and erect", "Real and magnified"}, "Virtual and erect"},
        {"In which of these does sound travel fastest?", {"Steel", "Water", "Air", "A vacuum"}, "Steel"},
        {"What is the SI unit of frequency?", {"Hertz", "Decibel", "Metre", "Second"}, "Hertz"},
        {"Which device converts mechanical energy into electrical energy?", {"Generator", "Electric motor", "Transformer", "Electric heater"}, "Generator"},
        {"Which of these is used to correct short-sightedness (myopia)?", {"Concave lens", "Convex lens", "Glass prism", "Plane mirror"}, "Concave lens"},
        {"Which expression gives the kinetic energy of a body of mass m moving at speed v?", {"mv²/2", "mgh", "mv", "ma"}, "mv²/2"},
        {"A body covers 100 m in 20 s at a constant speed. What is its speed?", {"5 m/s", "2 m/s", "20 m/s", "0.2 m/s"}, "5 m/s"},
        {"Which particle carries a negative charge?", {"Electron", "Proton", "Neutron", "Nucleus"}, "Electron"},
        {"What happens to the resistance of a metal wire when its length is doubled and its thickness stays the same?", {"It doubles", "It halves", "It is unchanged", "It quadruples"}, "It doubles"},
        {"What is the splitting of white light into its colours by a prism called?", {"Dispersion", "Reflection", "Diffraction", "Polarisation"}, "Dispersion"},
        {"How is pressure defined?", {"Force per unit area", "Force times area", "Mass per unit volume", "Work per unit time"}, "Force per unit area"},
        {"What is 0 K (absolute zero) in degrees Celsius, approximately?", {"-273°C", "0°C", "-100°C", "273°C"}, "-273°C"},
        {"What do two like magnetic poles do when brought close together?", {"Repel each other", "Attract each other", "Neither attract nor repel", "Lose their magnetism"}, "Repel each other"},
        {"Which of these is a vector quantity?", {"Velocity", "Speed", "Mass", "Temperature"}, "Velocity"},
        {"What kind of waves are sound waves in air?", {"Longitudinal waves", "Transverse waves", "Electromagnetic waves", "Light waves"}, "Longitudinal waves"},
        {"Who formulated the law of universal gravitation?", {"Isaac Newton", "Albert Einstein", "Galileo Galilei", "Michael Faraday"}, "Isaac Newton"},
        {"How much work is done when a force of 10 N moves an object 5 m in the direction of the force?", {"50 J", "2 J", "15 J", "0.5 J"}, "50 J"},
        {"Which formula gives the electric power P from voltage V and current I?", {"P = VI", "P = V/I", "P = I/V", "P = V + I"}, "P = VI"},
        {"At which temperature do the Celsius and Fahrenheit scales show the same number?", {"-40°", "0°", "-32°", "100°"}, "-40°"},
        {"Which energy change takes place in a solar cell?", {"Light to electrical", "Electrical to light", "Chemical to electrical", "Heat to chemical"}, "Light to electrical"},
    };
}
