// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Biology: cells, plants, human organs and systems, health and disease, genetics and
// evolution; the right answer is stored first.
QList<QuizQuestion> QuizBank::biology()
{
    // Each entry holds the question, four options and the answer, and the answer repeats the first
    // option character for character. Change both together: "37°C" stands twice in its entry,
    // degree sign included. Numbers are text as well, so the heart's chambers are "4" and not 4.
    // Some wording keeps a single option right: the chromosome question asks for pairs, which
    // makes "23" correct while "46", the count of single chromosomes, is a wrong option. "Nephron"
    // and "Neuron" are each the answer to one question and a wrong option in the other, so take
    // care not to swap them.
    return {
        {"What is the basic unit of life?", {"Cell", "Atom", "Molecule", "Organ"}, "Cell"},
        {"What is the powerhouse of the cell?", {"Mitochondria", "Nucleus", "Ribosome", "Chloroplast"}, "Mitochondria"},
        {"Which pigment gives leaves their green colour?", {"Chlorophyll", "Haemoglobin", "Melanin", "Carotene"}, "Chlorophyll"},
        {"Which blood cells carry oxygen around the body?", {"Red blood cells", "White blood cells", "Platelets", "Lymphocytes"}, "Red blood cells"},
        {"Which organ produces bile?", {"Liver", "Gall bladder", "Pancreas", "Stomach"}, "Liver"},
        {"How many chambers does the human heart have?", {"4", "2", "3", "5"}, "4"},
        {"Which part of the cell controls its activities and holds most of its DNA?", {"Nucleus", "Ribosome", "Vacuole", "Cell wall"}, "Nucleus"},
        {"Which of these is found in plant cells but not in animal cells?", {"Cell wall", "Cell membrane", "Nucleus", "Mitochondria"}, "Cell wall"},
        {"What is the loss of water vapour from the leaves of a plant called?", {"Transpiration", "Respiration", "Photosynthesis", "Germination"}, "Transpiration"},
        {"A lack of which vitamin causes night blindness?", {"Vitamin A", "Vitamin B1", "Vitamin C", "Vitamin D"}, "Vitamin A"},
        {"Where does the digestion of food begin?", {"Mouth", "Stomach", "Small intestine", "Large intestine"}, "Mouth"},
        {"In which organ are most digested nutrients absorbed into the blood?", {"Small intestine", "Large intestine", "Stomach", "Oesophagus"}, "Small intestine"},
        {"Who is known as the father of genetics?", {"Gregor Mendel", "Charles Darwin", "Louis Pasteur", "Robert Hooke"}, "Gregor Mendel"},
        {"Who named the cell after seeing it in a thin slice of cork?", {"Robert Hooke", "Robert Brown", "Matthias Schleiden", "Theodor Schwann"}, "Robert Hooke"},
        {"Which blood group is known as the universal donor?", {"O negative", "AB positive", "A positive", "B negative"}, "O negative"},
        {"What is the structural and functional unit of the kidney?", {"Nephron", "Neuron", "Alveolus", "Villus"}, "Nephron"},
        {"What is the basic unit of the nervous system?", {"Neuron", "Nephron", "Axon", "Synapse"}, "Neuron"},
        {"In which part of the lungs are gases exchanged with the blood?", {"Alveoli", "Bronchi", "Trachea", "Larynx"}, "Alveoli"},
        {"Which disease is caused by the Plasmodium parasite?", {"Malaria", "Dengue", "Typhoid", "Cholera"}, "Malaria"},
        {"What kind of organism causes tuberculosis?", {"Bacterium", "Virus", "Fungus", "Protozoan"}, "Bacterium"},
        {"How many pairs of chromosomes does a normal human body cell have?", {"23", "22", "46", "24"}, "23"},
        {"Which part of a flower develops into the fruit?", {"Ovary", "Anther", "Petal", "Sepal"}, "Ovary"},
        {"Which type of cell division produces gametes in humans?", {"Meiosis", "Mitosis", "Binary fission", "Budding"}, "Meiosis"},
        {"Which of these animals is cold-blooded?", {"Frog", "Sparrow", "Dog", "Whale"}, "Frog"},
        {"Which gland is often called the master gland?", {"Pituitary", "Thyroid", "Adrenal", "Pancreas"}, "Pituitary"},
        {"Which organ produces insulin?", {"Pancreas", "Liver", "Kidney", "Thyroid"}, "Pancreas"},
        {"Who proposed the theory of evolution by natural selection?", {"Charles Darwin", "Gregor Mendel", "Jean-Baptiste Lamarck", "Louis Pasteur"}, "Charles Darwin"},
        {"What is the normal body temperature of a healthy human, approximately?", {"37°C", "32°C", "40°C", "42°C"}, "37°C"},
        {"What does DNA stand for?", {"Deoxyribonucleic acid", "Diribonucleic acid", "Deoxyribonitric acid", "Dinucleic ribose acid"}, "Deoxyribonucleic acid"},
        {"Which blood vessels carry blood away from the heart?", {"Arteries", "Veins", "Capillaries", "Venules"}, "Arteries"},
    };
}
