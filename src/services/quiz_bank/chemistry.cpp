// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Chemistry: elements and symbols, formulas, acids and bases, atoms and bonding, metals,
// gases and everyday compounds; the right answer is stored first.
QList<QuizQuestion> QuizBank::chemistry()
{
    // Each entry is the question, its four options and the answer, spelled exactly like the first
    // option. Formulas use ordinary digits and capitals, "H2O" and "CO2", and must match in both
    // places. Several wrong options are near misses that depend on the exact question: carbon's
    // atomic number is "6", while "12" is the mass number of its common isotope, so asking for the
    // mass instead would change the answer. In the question on chemical change, melting,
    // dissolving and breaking are physical changes, which leaves burning as the one right option;
    // a new option there must be a physical change too.
    return {
        {"What is the chemical formula for water?", {"H2O", "CO2", "O2", "NaCl"}, "H2O"},
        {"What is the pH value of pure water?", {"7", "1", "14", "0"}, "7"},
        {"What is the chemical symbol for gold?", {"Au", "Ag", "Gd", "Go"}, "Au"},
        {"Which of these is a chemical change?", {"Burning paper", "Melting ice", "Dissolving sugar in water", "Breaking glass"}, "Burning paper"},
        {"What is the atomic number of carbon?", {"6", "12", "8", "14"}, "6"},
        {"Which gas is known as laughing gas?", {"Nitrous oxide", "Nitric oxide", "Nitrogen dioxide", "Carbon monoxide"}, "Nitrous oxide"},
        {"What is the chemical name of common salt?", {"Sodium chloride", "Sodium carbonate", "Potassium chloride", "Calcium carbonate"}, "Sodium chloride"},
        {"Which element has the lowest atomic mass?", {"Hydrogen", "Helium", "Lithium", "Oxygen"}, "Hydrogen"},
        {"Which of these is a noble gas?", {"Argon", "Nitrogen", "Chlorine", "Oxygen"}, "Argon"},
        {"What is the chemical formula of carbon dioxide?", {"CO2", "CO", "C2O", "CO3"}, "CO2"},
        {"A solution with a pH below 7 is described as what?", {"Acidic", "Basic", "Neutral", "Saturated"}, "Acidic"},
        {"What is the largest number of electrons the first shell (K shell) of an atom can hold?", {"2", "8", "18", "32"}, "2"},
        {"Which acid is found in the human stomach?", {"Hydrochloric acid", "Sulphuric acid", "Nitric acid", "Acetic acid"}, "Hydrochloric acid"},
        {"Which two substances are needed for iron to rust?", {"Oxygen and water", "Carbon dioxide and water", "Nitrogen and oxygen", "Hydrogen and salt"}, "Oxygen and water"},
        {"Which metal is a liquid at room temperature?", {"Mercury", "Sodium", "Aluminium", "Lead"}, "Mercury"},
        {"What is the common name of sodium hydrogen carbonate?", {"Baking soda", "Washing soda", "Bleaching powder", "Plaster of Paris"}, "Baking soda"},
        {"What type of bond is formed when two atoms share a pair of electrons?", {"Covalent bond", "Ionic bond", "Metallic bond", "Hydrogen bond"}, "Covalent bond"},
        {"What is the molecular formula of ozone?", {"O3", "O2", "O", "O4"}, "O3"},
        {"Who published, in 1869, a periodic table that arranged the elements by atomic mass?", {"Dmitri Mendeleev", "John Dalton", "Niels Bohr", "Ernest Rutherford"}, "Dmitri Mendeleev"},
        {"Which particle of an atom has no electric charge?", {"Neutron", "Proton", "Electron", "Nucleus"}, "Neutron"},
        {"Which gas is given off when zinc reacts with dilute hydrochloric acid?", {"Hydrogen", "Oxygen", "Chlorine", "Carbon dioxide"}, "Hydrogen"},
        {"By which method is common salt obtained from sea water?", {"Evaporation", "Filtration", "Sublimation", "Decantation"}, "Evaporation"},
        {"What is the chemical formula of methane?", {"CH4", "C2H6", "CO2", "C2H4"}, "CH4"},
        {"Which of these is an alloy?", {"Brass", "Copper", "Zinc", "Iron"}, "Brass"},
        {"Passing which gas through lime water turns it milky?", {"Carbon dioxide", "Oxygen", "Hydrogen", "Nitrogen"}, "Carbon dioxide"},
        {"Which element is present in every organic compound?", {"Carbon", "Nitrogen", "Sulphur", "Phosphorus"}, "Carbon"},
        {"The atomic number of an element is equal to the number of what in its atom?", {"Protons", "Neutrons", "Nucleons", "Molecules"}, "Protons"},
        {"Which indicator turns pink in a basic solution?", {"Phenolphthalein", "Methyl orange", "Blue litmus", "Turmeric"}, "Phenolphthalein"},
        {"What is the change of a solid directly into a gas called?", {"Sublimation", "Evaporation", "Condensation", "Fusion"}, "Sublimation"},
        {"Which element has the symbol K?", {"Potassium", "Krypton", "Calcium", "Phosphorus"}, "Potassium"},
    };
}
