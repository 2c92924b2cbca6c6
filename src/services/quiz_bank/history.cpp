// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// History: first holders of offices, titles and prizes, and founders of empires, movements
// and institutions, in India and the world; the right answer is stored first.
QList<QuizQuestion> QuizBank::history()
{
    // Many rows differ by one qualifier, and the wrong options are often right for a neighbouring
    // row. For the first Indian Nobel winner the answer is Tagore and Raman is a wrong option;
    // adding "scientist" makes Raman the answer. Asking for the first Indian woman President of
    // the Congress, not the first woman, would change Annie Besant to Sarojini Naidu, who is
    // already among the options. Check the other three names whenever a question is reworded. The
    // row on the first person to walk on the Moon is identical to one in generalKnowledge(), so
    // the two have to be edited together.
    return {
        {"Who was the first Prime Minister of India?", {"Jawaharlal Nehru", "Sardar Vallabhbhai Patel", "Lal Bahadur Shastri", "Mahatma Gandhi"}, "Jawaharlal Nehru"},
        {"Who was the first President of India?", {"Rajendra Prasad", "Sarvepalli Radhakrishnan", "Zakir Husain", "V. V. Giri"}, "Rajendra Prasad"},
        {"Who was the first Vice-President of India?", {"Sarvepalli Radhakrishnan", "Zakir Husain", "V. V. Giri", "B. D. Jatti"}, "Sarvepalli Radhakrishnan"},
        {"Who was the first woman Prime Minister of India?", {"Indira Gandhi", "Sarojini Naidu", "Sucheta Kripalani", "Pratibha Patil"}, "Indira Gandhi"},
        {"Who was the first and only Indian Governor-General of India?", {"C. Rajagopalachari", "Rajendra Prasad", "Sardar Vallabhbhai Patel", "Jawaharlal Nehru"}, "C. Rajagopalachari"},
        {"Who was the first Governor-General of Bengal?", {"Warren Hastings", "Robert Clive", "Lord Cornwallis", "Lord Dalhousie"}, "Warren Hastings"},
        {"Who was the first Viceroy of India?", {"Lord Canning", "Lord Curzon", "Lord Ripon", "Lord Mountbatten"}, "Lord Canning"},
        {"Who presided over the first session of the Indian National Congress in 1885?", {"W. C. Bonnerjee", "Dadabhai Naoroji", "A. O. Hume", "Surendranath Banerjee"}, "W. C. Bonnerjee"},
        {"Who was the first woman President of the Indian National Congress?", {"Annie Besant", "Sarojini Naidu", "Indira Gandhi", "Nellie Sengupta"}, "Annie Besant"},
        {"Who was the first woman to become a Governor in independent India?", {"Sarojini Naidu", "Sucheta Kripalani", "Vijaya Lakshmi Pandit", "Indira Gandhi"}, "Sarojini Naidu"},
        {"Who was the first woman President of the United Nations General Assembly?", {"Vijaya Lakshmi Pandit", "Eleanor Roosevelt", "Indira Gandhi", "Sarojini Naidu"}, "Vijaya Lakshmi Pandit"},
        {"Who was the first Indian to win a Nobel Prize?", {"Rabindranath Tagore", "C. V. Raman", "Mother Teresa", "Amartya Sen"}, "Rabindranath Tagore"},
        {"Who was the first Indian scientist to win a Nobel Prize?", {"C. V. Raman", "Jagadish Chandra Bose", "Homi J. Bhabha", "Meghnad Saha"}, "C. V. Raman"},
        {"Who was the first Indian to travel into space?", {"Rakesh Sharma", "Kalpana Chawla", "Sunita Williams", "Vikram Sarabhai"}, "Rakesh Sharma"},
        {"Who founded the Maurya Empire?", {"Chandragupta Maurya", "Ashoka", "Bindusara", "Bimbisara"}, "Chandragupta Maurya"},
        {"Who founded the Mughal Empire in India?", {"Babur", "Akbar", "Humayun", "Aurangzeb"}, "Babur"},
        {"Who founded the Slave (Mamluk) dynasty of the Delhi Sultanate?", {"Qutb-ud-din Aibak", "Iltutmish", "Balban", "Alauddin Khilji"}, "Qutb-ud-din Aibak"},
        {"Who founded the Maratha kingdom in the 17th century?", {"Shivaji", "Baji Rao I", "Shahu", "Sambhaji"}, "Shivaji"},
        {"Who founded the Arya Samaj?", {"Swami Dayananda Saraswati", "Raja Ram Mohan Roy", "Swami Vivekananda", "Jyotirao Phule"}, "Swami Dayananda Saraswati"},
        {"Who founded the Brahmo Samaj?", {"Raja Ram Mohan Roy", "Swami Dayananda Saraswati", "Swami Vivekananda", "Jyotirao Phule"}, "Raja Ram Mohan Roy"},
        {"Who founded the Ramakrishna Mission?", {"Swami Vivekananda", "Raja Ram Mohan Roy", "Swami Dayananda Saraswati", "Sri Aurobindo"}, "Swami Vivekananda"},
        {"Who founded Buddhism?", {"Gautama Buddha", "Mahavira", "Guru Nanak", "Adi Shankaracharya"}, "Gautama Buddha"},
        {"Who was the first President of the United States?", {"George Washington", "Thomas Jefferson", "John Adams", "Abraham Lincoln"}, "George Washington"},
        {"Who was the first Roman emperor?", {"Augustus", "Julius Caesar", "Nero", "Constantine the Great"}, "Augustus"},
        {"Who was the first Secretary-General of the United Nations?", {"Trygve Lie", "U Thant", "Kofi Annan", "Ban Ki-moon"}, "Trygve Lie"},
        {"Who was the first human to travel into space?", {"Yuri Gagarin", "Neil Armstrong", "Alan Shepard", "John Glenn"}, "Yuri Gagarin"},
        {"Who was the first person to walk on the Moon?", {"Neil Armstrong", "Buzz Aldrin", "Yuri Gagarin", "Michael Collins"}, "Neil Armstrong"},
        {"Who was the first woman to win a Nobel Prize?", {"Marie Curie", "Mother Teresa", "Florence Nightingale", "Rosalind Franklin"}, "Marie Curie"},
        {"Who discovered penicillin in 1928?", {"Alexander Fleming", "Louis Pasteur", "Edward Jenner", "Robert Koch"}, "Alexander Fleming"},
        {"Which explorer first reached India by sea from Europe, in 1498?", {"Vasco da Gama", "Christopher Columbus", "Ferdinand Magellan", "Bartolomeu Dias"}, "Vasco da Gama"},
        {"Who founded the Red Cross movement?", {"Henry Dunant", "Florence Nightingale", "Louis Pasteur", "Albert Schweitzer"}, "Henry Dunant"},
    };
}
