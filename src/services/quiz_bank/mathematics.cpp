// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Mathematics: arithmetic, fractions, percentages, algebra, geometry and simple statistics;
// the right answer is stored first.
QList<QuizQuestion> QuizBank::mathematics()
{
    // Many wrong options are the results of common slips, so changing a number means working out
    // the whole row again. For 2x + 6 = 14, x is 8 / 2 = 4, while 8 forgets to halve and 10 adds
    // the 6 instead of subtracting it. The mean row gives 30 / 5 = 6 and offers the undivided 30;
    // the median row offers its mean, 46 / 5 = 9.2. Simple interest is 1,000 × 10% × 2 = 200,
    // against 210 when compounded yearly. Signs such as π, ², ÷ and ° are typed straight into the
    // literals, so saving the file in another encoding would alter the text.
    return {
        {"What is 12 × 8?", {"96", "88", "108", "100"}, "96"},
        {"What is the square root of 81?", {"9", "8", "7", "6"}, "9"},
        {"What is 15% of 200?", {"30", "15", "20", "35"}, "30"},
        {"What is the value of π to two decimal places?", {"3.14", "3.41", "3.12", "3.16"}, "3.14"},
        {"What is the sum of the interior angles of a triangle?", {"180°", "90°", "270°", "360°"}, "180°"},
        {"What is 156 ÷ 12?", {"13", "12", "14", "16"}, "13"},
        {"What is 5³?", {"125", "15", "25", "625"}, "125"},
        {"Which of these is a prime number?", {"29", "21", "27", "33"}, "29"},
        {"What is the area of a rectangle 8 cm long and 5 cm wide?", {"40 cm²", "13 cm²", "26 cm²", "45 cm²"}, "40 cm²"},
        {"What is the perimeter of a square with sides of 6 cm?", {"24 cm", "36 cm", "12 cm", "30 cm"}, "24 cm"},
        {"If 2x + 6 = 14, what is x?", {"4", "10", "3", "8"}, "4"},
        {"What is 3/4 written as a decimal?", {"0.75", "0.34", "0.7", "0.43"}, "0.75"},
        {"What is the least common multiple (LCM) of 4 and 6?", {"12", "24", "2", "10"}, "12"},
        {"What is the highest common factor (HCF) of 18 and 24?", {"6", "3", "12", "2"}, "6"},
        {"How many sides does a hexagon have?", {"6", "5", "7", "8"}, "6"},
        {"What is the area of a circle of radius r?", {"πr²", "2πr", "πd", "2πr²"}, "πr²"},
        {"What is -8 + 3?", {"-5", "5", "-11", "11"}, "-5"},
        {"A right-angled triangle has legs of 3 cm and 4 cm. How long is its hypotenuse?", {"5 cm", "7 cm", "6 cm", "12 cm"}, "5 cm"},
        {"What is the mean of 2, 4, 6, 8 and 10?", {"6", "5", "8", "30"}, "6"},
        {"What is the median of 3, 7, 9, 12 and 15?", {"9", "7", "12", "9.2"}, "9"},
        {"How many degrees are there in a right angle?", {"90°", "180°", "45°", "360°"}, "90°"},
        {"Which Roman numeral stands for 50?", {"L", "C", "D", "X"}, "L"},
        {"How many edges does a cube have?", {"12", "8", "6", "10"}, "12"},
        {"What is the volume of a cube with edges of 3 cm?", {"27 cm³", "9 cm³", "18 cm³", "12 cm³"}, "27 cm³"},
        {"Which of these numbers is divisible by 9?", {"117", "112", "125", "131"}, "117"},
        {"What is the expansion of (a + b)²?", {"a² + 2ab + b²", "a² + b²", "a² - 2ab + b²", "2a + 2b"}, "a² + 2ab + b²"},
        {"What is 1/2 + 1/3?", {"5/6", "2/5", "1/5", "2/6"}, "5/6"},
        {"What kind of angle measures 120°?", {"Obtuse", "Acute", "Right", "Reflex"}, "Obtuse"},
        {"What is the probability of getting heads when tossing a fair coin once?", {"1/2", "1/4", "1", "0"}, "1/2"},
        {"What is the simple interest on 1,000 rupees at 10% per year for 2 years?", {"200 rupees", "100 rupees", "210 rupees", "20 rupees"}, "200 rupees"},
    };
}
