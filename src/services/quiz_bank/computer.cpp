// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Computer: hardware, memory and storage, number systems, software, programming, the internet
// and common abbreviations; the right answer is stored first.
QList<QuizQuestion> QuizBank::computer()
{
    // Each entry gives the question, four options and the answer, which is the same text as the
    // first option. Keep the qualifiers in the questions, since they decide the answer: "in the
    // binary system" makes a kilobyte 1024 bytes, where the decimal prefix would mean 1000, and "a
    // whole high-level program" before it runs rules out the interpreter. The binary question
    // works out as 5 = 4 + 0 + 1, so "101"; its wrong options 110, 111 and 100 are 6, 7 and 4. An
    // option can be right in one entry and wrong in another, as "RAM" is, so edit entry by entry.
    return {
        {"What does CPU stand for?", {"Central Processing Unit", "Computer Personal Unit", "Central Programming Unit", "Control Processing Unit"}, "Central Processing Unit"},
        {"Which device is used to input data into a computer?", {"Keyboard", "Monitor", "Printer", "Speaker"}, "Keyboard"},
        {"Which of these is an output device?", {"Monitor", "Keyboard", "Mouse", "Scanner"}, "Monitor"},
        {"What is the main circuit board of a computer called?", {"Motherboard", "Keyboard", "Dashboard", "Clipboard"}, "Motherboard"},
        {"What does RAM stand for?", {"Random Access Memory", "Read Access Memory", "Rapid Access Memory", "Random Active Memory"}, "Random Access Memory"},
        {"Which type of memory loses its contents when the power is switched off?", {"RAM", "ROM", "Hard disk", "Pen drive"}, "RAM"},
        {"Which storage medium is read with a laser?", {"DVD", "Hard disk", "Pen drive", "RAM"}, "DVD"},
        {"Which number system do computers use internally?", {"Binary", "Decimal", "Octal", "Roman"}, "Binary"},
        {"How many bits make one byte?", {"8", "4", "16", "32"}, "8"},
        {"How many bytes are there in 1 KB (kilobyte) in the binary system?", {"1024", "100", "512", "2048"}, "1024"},
        {"Which of these is the largest unit of storage?", {"Terabyte", "Gigabyte", "Megabyte", "Kilobyte"}, "Terabyte"},
        {"What is the decimal number 5 written in binary?", {"101", "110", "111", "100"}, "101"},
        {"Which of these is an operating system?", {"Linux", "Microsoft Word", "Google Chrome", "Adobe Photoshop"}, "Linux"},
        {"Which company developed the Windows operating system?", {"Microsoft", "Apple", "Google", "IBM"}, "Microsoft"},
        {"Which of these is system software?", {"Operating system", "Word processor", "Spreadsheet", "Web browser"}, "Operating system"},
        {"Which of these is a spreadsheet program?", {"Microsoft Excel", "Microsoft Word", "Microsoft PowerPoint", "Notepad"}, "Microsoft Excel"},
        {"Which of these is a web browser?", {"Mozilla Firefox", "Microsoft Excel", "Linux", "Python"}, "Mozilla Firefox"},
        {"Which of these is a programming language?", {"Python", "Microsoft Word", "Google Chrome", "Windows"}, "Python"},
        {"Which program translates a whole high-level program into machine code before it runs?", {"Compiler", "Interpreter", "Debugger", "Text editor"}, "Compiler"},
        {"Which language can a computer's processor run directly, without translation?", {"Machine language", "Python", "Java", "C++"}, "Machine language"},
        {"What is the general name for software designed to harm a computer?", {"Malware", "Firmware", "Freeware", "Shareware"}, "Malware"},
        {"What does GUI stand for?", {"Graphical User Interface", "General User Interface", "Graphical Utility Interface", "Global User Input"}, "Graphical User Interface"},
        {"What does USB stand for?", {"Universal Serial Bus", "Universal System Bus", "Unified Serial Bus", "Universal Serial Board"}, "Universal Serial Bus"},
        {"What does WWW stand for?", {"World Wide Web", "World Wide Word", "Web World Wide", "Wide World Web"}, "World Wide Web"},
        {"What does URL stand for?", {"Uniform Resource Locator", "Universal Resource Link", "Uniform Reference Locator", "Universal Remote Locator"}, "Uniform Resource Locator"},
        {"What does HTML stand for?", {"HyperText Markup Language", "HighText Machine Language", "Hyperlink Text Main Language", "Home Tool Markup Language"}, "HyperText Markup Language"},
        {"Which device forwards data between computer networks?", {"Router", "Scanner", "Plotter", "Webcam"}, "Router"},
        {"Which key combination copies the selected text in most Windows programs?", {"Ctrl + C", "Ctrl + V", "Ctrl + X", "Ctrl + Z"}, "Ctrl + C"},
        {"Who designed the Analytical Engine, an early mechanical computer?", {"Charles Babbage", "Alan Turing", "Blaise Pascal", "Bill Gates"}, "Charles Babbage"},
        {"Who invented the World Wide Web?", {"Tim Berners-Lee", "Bill Gates", "Steve Jobs", "Charles Babbage"}, "Tim Berners-Lee"},
    };
}
