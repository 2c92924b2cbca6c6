// SPDX-FileCopyrightText: 2026 The Brevia developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quiz_bank/quiz_bank.h"

// Economics: demand and supply, markets, money and banking, taxes, national income and India's
// economy; the right answer is stored first.
QList<QuizQuestion> QuizBank::economics()
{
    // Each entry is the question, four options and the answer, with the answer equal to the first
    // option; longer entries run over two or three source lines, so look for the closing brace
    // before adding or moving one. Years and figures in the questions pin down facts that could
    // otherwise be read in more than one way: "14 major commercial banks" points to 1969, while
    // the wrong option 1980 is the year of a second, smaller round. "As enacted in 2005" ties the
    // 100 days to the act's first text, and "at least" fits a guaranteed minimum. Quotation marks
    // inside a question need a backslash, as around the book title.
    return {
        {"What is inflation?", {"Rise in prices", "Fall in prices", "Stable prices", "No change in prices"}, "Rise in prices"},
        {"What is monopoly?", {"Single seller", "Many sellers", "Many buyers", "No seller"}, "Single seller"},
        {"What is a market with only one buyer called?", {"Monopsony", "Monopoly", "Oligopoly", "Duopoly"}, "Monopsony"},
        {"Which measure gives the market value of all final goods and services produced within a country in a year?",
         {"Gross Domestic Product", "Consumer Price Index", "Fiscal deficit", "Repo rate"}, "Gross Domestic Product"},
        {"Which is India's central bank?", {"Reserve Bank of India", "State Bank of India", "Punjab National Bank", "Bank of Baroda"}, "Reserve Bank of India"},
        {"Which tax, introduced in India in 2017, replaced many indirect taxes?",
         {"Goods and Services Tax", "Income Tax", "Wealth Tax", "Corporation Tax"}, "Goods and Services Tax"},
        {"According to the law of demand, what happens to the quantity demanded of a good when its price rises and other things stay the same?",
         {"It falls", "It rises", "It stays the same", "It doubles"}, "It falls"},
        {"What does a normal supply curve look like?", {"Upward sloping", "Downward sloping", "Vertical", "Horizontal"}, "Upward sloping"},
        {"Who is known as the father of economics?", {"Adam Smith", "Karl Marx", "John Maynard Keynes", "Alfred Marshall"}, "Adam Smith"},
        {"Who wrote \"Das Kapital\"?", {"Karl Marx", "Adam Smith", "David Ricardo", "Alfred Marshall"}, "Karl Marx"},
        {"To which sector of the economy does agriculture belong?", {"Primary sector", "Secondary sector", "Tertiary sector", "Quaternary sector"}, "Primary sector"},
        {"What is a government payment that keeps down the price of a good, such as fertiliser, called?",
         {"Subsidy", "Tariff", "Dividend", "Tax"}, "Subsidy"},
        {"Which of these is a direct tax?", {"Income tax", "GST", "Customs duty", "Excise duty"}, "Income tax"},
        {"What is barter?", {"Exchange of goods for goods", "Exchange of goods for money", "Borrowing money", "Saving money"}, "Exchange of goods for goods"},
        {"What is the rate at which the RBI lends short-term funds to commercial banks called?",
         {"Repo rate", "Reverse repo rate", "Cash reserve ratio", "Statutory liquidity ratio"}, "Repo rate"},
        {"What is the financial year of the Government of India?",
         {"1 April to 31 March", "1 January to 31 December", "1 July to 30 June", "1 October to 30 September"}, "1 April to 31 March"},
        {"Under a floating exchange rate, what is a fall in a currency's value against other currencies called?",
         {"Depreciation", "Appreciation", "Revaluation", "Deflation"}, "Depreciation"},
        {"Which body replaced the Planning Commission of India in 2015?",
         {"NITI Aayog", "Finance Commission", "Election Commission", "Reserve Bank of India"}, "NITI Aayog"},
        {"In which year did India begin its major economic reforms of liberalisation, privatisation and globalisation?",
         {"1991", "1951", "1975", "2001"}, "1991"},
        {"In which year did India nationalise 14 major commercial banks?", {"1969", "1947", "1980", "1991"}, "1969"},
        {"When a government spends more than its revenue, what is its budget said to be in?", {"Deficit", "Surplus", "Balance", "Equilibrium"}, "Deficit"},
        {"What is opportunity cost?",
         {"The value of the next best alternative given up", "The money price paid for a good", "The total cost of production", "The tax paid on a purchase"},
         "The value of the next best alternative given up"},
        {"Which branch of economics studies individual consumers and firms?", {"Microeconomics", "Macroeconomics", "Econometrics", "Public finance"}, "Microeconomics"},
        {"In economics, what is the satisfaction a consumer gets from a good called?", {"Utility", "Demand", "Supply", "Profit"}, "Utility"},
        {"Which factor of production earns rent?", {"Land", "Labour", "Capital", "Enterprise"}, "Land"},
        {"Which index measures changes in the retail prices paid by consumers?",
         {"Consumer Price Index", "Sensex", "Nifty 50", "Human Development Index"}, "Consumer Price Index"},
        {"The Sensex is the stock market index of which stock exchange?",
         {"Bombay Stock Exchange", "National Stock Exchange", "London Stock Exchange", "New York Stock Exchange"}, "Bombay Stock Exchange"},
        {"Which international organisation deals with the rules of trade between nations?",
         {"World Trade Organization", "World Health Organization", "UNESCO", "Interpol"}, "World Trade Organization"},
        {"Which body regulates the securities market in India?", {"SEBI", "NABARD", "IRDAI", "NITI Aayog"}, "SEBI"},
        {"What is the situation called in which quantity demanded equals quantity supplied?", {"Equilibrium", "Surplus", "Shortage", "Inflation"}, "Equilibrium"},
        {"Tea and coffee are examples of which kind of goods?", {"Substitute goods", "Complementary goods", "Inferior goods", "Capital goods"}, "Substitute goods"},
        {"What is it called when more people work on a farm than are needed, so that some add nothing to output?",
         {"Disguised unemployment", "Seasonal unemployment", "Frictional unemployment", "Educated unemployment"}, "Disguised unemployment"},
        {"What is per capita income?", {"Average income per person", "Total income of a country", "Income of the government", "Income from exports"}, "Average income per person"},
        {"Under MGNREGA as enacted in 2005, at least how many days of paid work a year was each rural household guaranteed?",
         {"100 days", "50 days", "200 days", "365 days"}, "100 days"},
    };
}
