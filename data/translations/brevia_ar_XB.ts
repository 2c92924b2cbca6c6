<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_XB" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licence</source>
        <translation>‏‮Licence‬</translation>
    </message>
    <message>
        <source>About Brevia</source>
        <translation>‏‮About‬ ‮Brevia‬</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>‏‮Version‬ %1</translation>
    </message>
    <message>
        <source>Brevia is free software under the %1. It comes with no warranty.</source>
        <translation>‏‮Brevia‬ ‮is‬ ‮free‬ ‮software‬ ‮under‬ ‮the‬ %1. ‮It‬ ‮comes‬ ‮with‬ ‮no‬ ‮warranty.‬</translation>
    </message>
    <message>
        <source>Read the Licence</source>
        <translation>‏‮Read‬ ‮the‬ ‮Licence‬</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>‏‮Built‬ ‮with‬</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>‏%1 (%2): %3</translation>
    </message>
    <message>
        <source>Your data</source>
        <translation>‏‮Your‬ ‮data‬</translation>
    </message>
    <message>
        <source>Your data is kept in %1</source>
        <translation>‏‮Your‬ ‮data‬ ‮is‬ ‮kept‬ ‮in‬ %1</translation>
    </message>
    <message>
        <source>Open Data Folder</source>
        <translation>‏‮Open‬ ‮Data‬ ‮Folder‬</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>‏‮Back‬</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>‏‮Close‬</translation>
    </message>
</context>
<context>
    <name>AboutDialogState</name>
    <message>
        <source>GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <translation>‏‮GNU‬ ‮General‬ ‮Public‬ ‮License,‬ ‮version‬ 3 ‮or‬ ‮later‬ ‮(GPL-3.0-or-later)‬</translation>
    </message>
    <message>
        <source>application framework</source>
        <translation>‏‮application‬ ‮framework‬</translation>
    </message>
    <message>
        <source>reads and writes the stored file</source>
        <translation>‏‮reads‬ ‮and‬ ‮writes‬ ‮the‬ ‮stored‬ ‮file‬</translation>
    </message>
    <message>
        <source>text font</source>
        <translation>‏‮text‬ ‮font‬</translation>
    </message>
    <message>
        <source>icon font</source>
        <translation>‏‮icon‬ ‮font‬</translation>
    </message>
    <message>
        <source>Revise school subjects with multiple-choice quizzes</source>
        <translation>‏‮Revise‬ ‮school‬ ‮subjects‬ ‮with‬ ‮multiple-choice‬ ‮quizzes‬</translation>
    </message>
</context>
<context>
    <name>AppToolButton</name>
    <message>
        <source>Key: %1</source>
        <translation>‏‮Key:‬ %1</translation>
    </message>
</context>
<context>
    <name>CardActions</name>
    <message>
        <source>Rename…</source>
        <translation>‏‮Rename…‬</translation>
    </message>
    <message>
        <source>Export as GIFT…</source>
        <translation>‏‮Export‬ ‮as‬ ‮GIFT…‬</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>‏‮Export‬ ‮as‬ ‮CSV…‬</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>‏‮Remove…‬</translation>
    </message>
    <message>
        <source>Export “%1”</source>
        <translation>‏‮Export‬ “%1”</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>‏‮Export‬</translation>
    </message>
    <message>
        <source>“%1” was exported.</source>
        <translation>‏“%1” ‮was‬ ‮exported.‬</translation>
    </message>
    <message>
        <source>Could not export: %1</source>
        <translation>‏‮Could‬ ‮not‬ ‮export:‬ %1</translation>
    </message>
    <message>
        <source>Rename Question Set</source>
        <translation>‏‮Rename‬ ‮Question‬ ‮Set‬</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>‏‮Title‬</translation>
    </message>
    <message>
        <source>New title of the question set</source>
        <translation>‏‮New‬ ‮title‬ ‮of‬ ‮the‬ ‮question‬ ‮set‬</translation>
    </message>
    <message>
        <source>Could not be renamed: %1</source>
        <translation>‏‮Could‬ ‮not‬ ‮be‬ ‮renamed:‬ %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>‏‮Cancel‬</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>‏‮Rename‬</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <translation>‏‮Remove‬ “%1”?</translation>
    </message>
    <message>
        <source>Could not remove: %1</source>
        <translation>‏‮Could‬ ‮not‬ ‮remove:‬ %1</translation>
    </message>
    <message>
        <source>Its questions leave Brevia, and an unfinished quiz of it is dropped. Finished attempts stay in the record.</source>
        <translation>‏‮Its‬ ‮questions‬ ‮leave‬ ‮Brevia,‬ ‮and‬ ‮an‬ ‮unfinished‬ ‮quiz‬ ‮of‬ ‮it‬ ‮is‬ ‮dropped.‬ ‮Finished‬ ‮attempts‬ ‮stay‬ ‮in‬ ‮the‬ ‮record.‬</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>‏‮Remove‬</translation>
    </message>
    <message>
        <source>CSV files (%1)</source>
        <translation>‏‮CSV‬ ‮files‬ (%1)</translation>
    </message>
    <message>
        <source>GIFT files (%1)</source>
        <translation>‏‮GIFT‬ ‮files‬ (%1)</translation>
    </message>
</context>
<context>
    <name>ClearReviewHistoryDialog</name>
    <message>
        <source>Clear Review History</source>
        <translation>‏‮Clear‬ ‮Review‬ ‮History‬</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the review history? Every answer kept for the review is removed, and no question is due until it is answered again. Your quiz results stay. This action cannot be undone.</source>
        <translation>‏‮Are‬ ‮you‬ ‮sure‬ ‮you‬ ‮want‬ ‮to‬ ‮clear‬ ‮the‬ ‮review‬ ‮history?‬ ‮Every‬ ‮answer‬ ‮kept‬ ‮for‬ ‮the‬ ‮review‬ ‮is‬ ‮removed,‬ ‮and‬ ‮no‬ ‮question‬ ‮is‬ ‮due‬ ‮until‬ ‮it‬ ‮is‬ ‮answered‬ ‮again.‬ ‮Your‬ ‮quiz‬ ‮results‬ ‮stay.‬ ‮This‬ ‮action‬ ‮cannot‬ ‮be‬ ‮undone.‬</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>‏‮Cancel‬</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>‏‮Clear‬</translation>
    </message>
</context>
<context>
    <name>CoursesScreen</name>
    <message>
        <source>Courses</source>
        <translation>‏‮Courses‬</translation>
    </message>
    <message>
        <source>Available Subjects</source>
        <translation>‏‮Available‬ ‮Subjects‬</translation>
    </message>
    <message>
        <source>Your Question Sets</source>
        <translation>‏‮Your‬ ‮Question‬ ‮Sets‬</translation>
    </message>
    <message>
        <source>Start Random Quiz</source>
        <translation>‏‮Start‬ ‮Random‬ ‮Quiz‬</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>‏‮Enter‬ ‮or‬ ‮Space‬</translation>
    </message>
</context>
<context>
    <name>CoursesScreenState</name>
    <message numerus="yes">
        <source>%n Question(s)</source>
        <translation>
            <numerusform>‏%n ‮Questions‬</numerusform>
            <numerusform>‏%n ‮Question‬</numerusform>
            <numerusform>‏%n ‮Questions‬</numerusform>
            <numerusform>‏%n ‮Questions‬</numerusform>
            <numerusform>‏%n ‮Questions‬</numerusform>
            <numerusform>‏%n ‮Questions‬</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayFormat</name>
    <message>
        <source>%1min</source>
        <translation>‏%1‮min‬</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>‏‮Home‬</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>‏‮Review‬</translation>
    </message>
    <message>
        <source>“%1” is under Your Question Sets.</source>
        <translation>‏“%1” ‮is‬ ‮under‬ ‮Your‬ ‮Question‬ ‮Sets.‬</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>‏‮Import‬ ‮Questions‬</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>‏‮Open‬ ‮navigation‬ ‮menu‬</translation>
    </message>
    <message>
        <source>Velora</source>
        <translation>‏‮Velora‬</translation>
    </message>
    <message>
        <source>Navigation menu</source>
        <translation>‏‮Navigation‬ ‮menu‬</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>‏‮Courses‬</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>‏‮Progress‬</translation>
    </message>
    <message>
        <source>Import Questions…</source>
        <translation>‏‮Import‬ ‮Questions…‬</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>‏‮Light‬ ‮Mode‬</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>‏‮Dark‬ ‮Mode‬</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>‏‮Settings‬</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>‏‮Keyboard‬ ‮Shortcuts‬</translation>
    </message>
    <message>
        <source>About Brevia</source>
        <translation>‏‮About‬ ‮Brevia‬</translation>
    </message>
    <message>
        <source>Question files (%1)</source>
        <translation>‏‮Question‬ ‮files‬ (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>‏‮All‬ ‮files‬ (%1)</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Questions</source>
        <translation>‏‮Import‬ ‮Questions‬</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>‏%1 (%2)</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>‏‮File:‬ %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>‏‮Title‬</translation>
    </message>
    <message>
        <source>Title of the question set</source>
        <translation>‏‮Title‬ ‮of‬ ‮the‬ ‮question‬ ‮set‬</translation>
    </message>
    <message>
        <source>A set with this title exists: replace it with this file, keep both, or choose another title.</source>
        <translation>‏‮A‬ ‮set‬ ‮with‬ ‮this‬ ‮title‬ ‮exists:‬ ‮replace‬ ‮it‬ ‮with‬ ‮this‬ ‮file,‬ ‮keep‬ ‮both,‬ ‮or‬ ‮choose‬ ‮another‬ ‮title.‬</translation>
    </message>
    <message numerus="yes">
        <source>Not taken (%n):</source>
        <translation>
            <numerusform>‏‮Not‬ ‮taken‬ (%n):</numerusform>
            <numerusform>‏‮Not‬ ‮taken:‬</numerusform>
            <numerusform>‏‮Not‬ ‮taken‬ (%n):</numerusform>
            <numerusform>‏‮Not‬ ‮taken‬ (%n):</numerusform>
            <numerusform>‏‮Not‬ ‮taken‬ (%n):</numerusform>
            <numerusform>‏‮Not‬ ‮taken‬ (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions not taken</source>
        <translation>‏‮Questions‬ ‮not‬ ‮taken‬</translation>
    </message>
    <message>
        <source>Could not be stored: %1</source>
        <translation>‏‮Could‬ ‮not‬ ‮be‬ ‮stored:‬ %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>‏‮Cancel‬</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>‏‮Keep‬ ‮Both‬</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>‏‮Replace‬</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>‏‮Import‬</translation>
    </message>
</context>
<context>
    <name>ImportDialogState</name>
    <message>
        <source>No question in this file can be imported.</source>
        <translation>‏‮No‬ ‮question‬ ‮in‬ ‮this‬ ‮file‬ ‮can‬ ‮be‬ ‮imported.‬</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) ready</source>
        <translation>
            <numerusform>‏%n ‮questions‬ ‮ready‬</numerusform>
            <numerusform>‏%n ‮question‬ ‮ready‬</numerusform>
            <numerusform>‏%n ‮questions‬ ‮ready‬</numerusform>
            <numerusform>‏%n ‮questions‬ ‮ready‬</numerusform>
            <numerusform>‏%n ‮questions‬ ‮ready‬</numerusform>
            <numerusform>‏%n ‮questions‬ ‮ready‬</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportProblem</name>
    <message>
        <source>an ANSWER: line without a question before it</source>
        <translation>‏‮an‬ ‮ANSWER:‬ ‮line‬ ‮without‬ ‮a‬ ‮question‬ ‮before‬ ‮it‬</translation>
    </message>
    <message>
        <source>option %1 where %2 was due; options are lettered A, B, C… in order</source>
        <translation>‏‮option‬ %1 ‮where‬ %2 ‮was‬ ‮due;‬ ‮options‬ ‮are‬ ‮lettered‬ ‮A,‬ ‮B,‬ ‮C…‬ ‮in‬ ‮order‬</translation>
    </message>
    <message>
        <source>ANSWER: must name one option by its letter (A, B, C…)</source>
        <translation>‏‮ANSWER:‬ ‮must‬ ‮name‬ ‮one‬ ‮option‬ ‮by‬ ‮its‬ ‮letter‬ ‮(A,‬ ‮B,‬ ‮C…)‬</translation>
    </message>
    <message>
        <source>ANSWER: %1, but the question has no options (A. …)</source>
        <translation>‏‮ANSWER:‬ %1, ‮but‬ ‮the‬ ‮question‬ ‮has‬ ‮no‬ ‮options‬ ‮(A.‬ …)</translation>
    </message>
    <message>
        <source>ANSWER: %1, but the options end at %2</source>
        <translation>‏‮ANSWER:‬ %1, ‮but‬ ‮the‬ ‮options‬ ‮end‬ ‮at‬ %2</translation>
    </message>
    <message>
        <source>no ANSWER: line after the options</source>
        <translation>‏‮no‬ ‮ANSWER:‬ ‮line‬ ‮after‬ ‮the‬ ‮options‬</translation>
    </message>
    <message>
        <source>a stray quote: a field with a quote in it must be quoted as a whole, with each quote inside doubled (&quot;&quot;)</source>
        <translation>‏‮a‬ ‮stray‬ ‮quote:‬ ‮a‬ ‮field‬ ‮with‬ ‮a‬ ‮quote‬ ‮in‬ ‮it‬ ‮must‬ ‮be‬ ‮quoted‬ ‮as‬ ‮a‬ ‮whole,‬ ‮with‬ ‮each‬ ‮quote‬ ‮inside‬ ‮doubled‬ (&quot;&quot;)</translation>
    </message>
    <message>
        <source>a quoted field that starts here is not closed</source>
        <translation>‏‮a‬ ‮quoted‬ ‮field‬ ‮that‬ ‮starts‬ ‮here‬ ‮is‬ ‮not‬ ‮closed‬</translation>
    </message>
    <message>
        <source>the columns are question, option 1 … option 6, answer, explanation and set</source>
        <translation>‏‮the‬ ‮columns‬ ‮are‬ ‮question,‬ ‮option‬ 1 … ‮option‬ 6, ‮answer,‬ ‮explanation‬ ‮and‬ ‮set‬</translation>
    </message>
    <message>
        <source>no header row; %1</source>
        <translation>‏‮no‬ ‮header‬ ‮row;‬ %1</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not read; %2</source>
        <translation>‏‮the‬ ‮column‬ &quot;%1&quot; ‮is‬ ‮not‬ ‮read;‬ %2</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is there twice</source>
        <translation>‏‮the‬ ‮column‬ &quot;%1&quot; ‮is‬ ‮there‬ ‮twice‬</translation>
    </message>
    <message>
        <source>the header row needs the columns question, answer and two options at least (option 1, option 2)</source>
        <translation>‏‮the‬ ‮header‬ ‮row‬ ‮needs‬ ‮the‬ ‮columns‬ ‮question,‬ ‮answer‬ ‮and‬ ‮two‬ ‮options‬ ‮at‬ ‮least‬ ‮(option‬ 1, ‮option‬ 2)</translation>
    </message>
    <message>
        <source>%1 fields, but the header row names %2 columns</source>
        <translation>‏%1 ‮fields,‬ ‮but‬ ‮the‬ ‮header‬ ‮row‬ ‮names‬ %2 ‮columns‬</translation>
    </message>
    <message>
        <source>belongs to the set &quot;%1&quot;, but the file&apos;s set is &quot;%2&quot;; one file holds one set</source>
        <translation>‏‮belongs‬ ‮to‬ ‮the‬ ‮set‬ &quot;%1&quot;, ‮but‬ ‮the‬ ‮file&apos;s‬ ‮set‬ ‮is‬ &quot;%2&quot;; ‮one‬ ‮file‬ ‮holds‬ ‮one‬ ‮set‬</translation>
    </message>
    <message>
        <source>the answer is %1, but option %2 is empty</source>
        <translation>‏‮the‬ ‮answer‬ ‮is‬ %1, ‮but‬ ‮option‬ %2 ‮is‬ ‮empty‬</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the options</source>
        <translation>‏‮the‬ ‮answer‬ &quot;%1&quot; ‮is‬ ‮none‬ ‮of‬ ‮the‬ ‮options‬</translation>
    </message>
    <message>
        <source>%1; only multiple-choice and true/false questions are taken</source>
        <translation>‏%1; ‮only‬ ‮multiple-choice‬ ‮and‬ ‮true/false‬ ‮questions‬ ‮are‬ ‮taken‬</translation>
    </message>
    <message>
        <source>the question&apos;s name (::…) is not closed with ::</source>
        <translation>‏‮the‬ ‮question&apos;s‬ ‮name‬ (::…) ‮is‬ ‮not‬ ‮closed‬ ‮with‬ ::</translation>
    </message>
    <message>
        <source>a } without a { before it (a blank line inside the answers ends the question; write \} for a brace in a text)</source>
        <translation>‏‮a‬ } ‮without‬ ‮a‬ { ‮before‬ ‮it‬ ‮(a‬ ‮blank‬ ‮line‬ ‮inside‬ ‮the‬ ‮answers‬ ‮ends‬ ‮the‬ ‮question;‬ ‮write‬ \} ‮for‬ ‮a‬ ‮brace‬ ‮in‬ ‮a‬ ‮text)‬</translation>
    </message>
    <message>
        <source>no answers in { }: a description</source>
        <translation>‏‮no‬ ‮answers‬ ‮in‬ { }: ‮a‬ ‮description‬</translation>
    </message>
    <message>
        <source>a { inside the answers (write \{ for a brace in a text)</source>
        <translation>‏‮a‬ { ‮inside‬ ‮the‬ ‮answers‬ ‮(write‬ \{ ‮for‬ ‮a‬ ‮brace‬ ‮in‬ ‮a‬ ‮text)‬</translation>
    </message>
    <message>
        <source>the { is not closed with } before the next blank line</source>
        <translation>‏‮the‬ { ‮is‬ ‮not‬ ‮closed‬ ‮with‬ } ‮before‬ ‮the‬ ‮next‬ ‮blank‬ ‮line‬</translation>
    </message>
    <message>
        <source>a second answer block { }: an embedded-answers question</source>
        <translation>‏‮a‬ ‮second‬ ‮answer‬ ‮block‬ { }: ‮an‬ ‮embedded-answers‬ ‮question‬</translation>
    </message>
    <message>
        <source>a } without a { before it</source>
        <translation>‏‮a‬ } ‮without‬ ‮a‬ { ‮before‬ ‮it‬</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>‏‮an‬ ‮essay‬ ‮question‬</translation>
    </message>
    <message>
        <source>a numeric question</source>
        <translation>‏‮a‬ ‮numeric‬ ‮question‬</translation>
    </message>
    <message>
        <source>answers must each start with = (right) or ~ (wrong)</source>
        <translation>‏‮answers‬ ‮must‬ ‮each‬ ‮start‬ ‮with‬ = ‮(right)‬ ‮or‬ ~ ‮(wrong)‬</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>‏‮a‬ ‮matching‬ ‮question‬</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>‏‮a‬ ‮short-answer‬ ‮question‬</translation>
    </message>
    <message>
        <source>partial-credit weights (such as ~%50%): a multiple-answer question</source>
        <translation>‏‮partial-credit‬ ‮weights‬ ‮(such‬ ‮as‬ ~%50%): ‮a‬ ‮multiple-answer‬ ‮question‬</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>‏‮line‬ %1: %2</translation>
    </message>
    <message>
        <source>no question text</source>
        <translation>‏‮no‬ ‮question‬ ‮text‬</translation>
    </message>
    <message>
        <source>%1 options; at most %2 are taken</source>
        <translation>‏%1 ‮options;‬ ‮at‬ ‮most‬ %2 ‮are‬ ‮taken‬</translation>
    </message>
    <message>
        <source>option %1 is empty</source>
        <translation>‏‮option‬ %1 ‮is‬ ‮empty‬</translation>
    </message>
    <message>
        <source>the option %1 is there twice</source>
        <translation>‏‮the‬ ‮option‬ %1 ‮is‬ ‮there‬ ‮twice‬</translation>
    </message>
    <message>
        <source>the right answer is none of the options</source>
        <translation>‏‮the‬ ‮right‬ ‮answer‬ ‮is‬ ‮none‬ ‮of‬ ‮the‬ ‮options‬</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>‏‮no‬ ‮right‬ ‮answer‬</translation>
    </message>
    <message>
        <source>%1 right answers; exactly one is needed</source>
        <translation>‏%1 ‮right‬ ‮answers;‬ ‮exactly‬ ‮one‬ ‮is‬ ‮needed‬</translation>
    </message>
    <message>
        <source>a file holds at most %1 questions; this one and %2 more are not read</source>
        <translation>‏‮a‬ ‮file‬ ‮holds‬ ‮at‬ ‮most‬ %1 ‮questions;‬ ‮this‬ ‮one‬ ‮and‬ %2 ‮more‬ ‮are‬ ‮not‬ ‮read‬</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <translation>‏‮the‬ ‮same‬ ‮question‬ ‮as‬ ‮line‬ %1</translation>
    </message>
    <message>
        <source>and %1 more lines not taken, not listed</source>
        <translation>‏‮and‬ %1 ‮more‬ ‮lines‬ ‮not‬ ‮taken,‬ ‮not‬ ‮listed‬</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>‏‮the‬ ‮file‬ ‮is‬ ‮empty‬</translation>
    </message>
    <message>
        <source>no questions found: this is neither GIFT (Question {=right ~wrong}), Aiken (A. option … ANSWER: A) nor CSV with a header row (question,option 1,option 2,answer)</source>
        <translation>‏‮no‬ ‮questions‬ ‮found:‬ ‮this‬ ‮is‬ ‮neither‬ ‮GIFT‬ ‮(Question‬ ‮{=right‬ ‮~wrong}),‬ ‮Aiken‬ ‮(A.‬ ‮option‬ … ‮ANSWER:‬ ‮A)‬ ‮nor‬ ‮CSV‬ ‮with‬ ‮a‬ ‮header‬ ‮row‬ ‮(question,option‬ ‮1,option‬ ‮2,answer)‬</translation>
    </message>
    <message>
        <source>no questions found</source>
        <translation>‏‮no‬ ‮questions‬ ‮found‬</translation>
    </message>
    <message>
        <source>the file is %1 MiB; at most %2 MiB are read</source>
        <translation>‏‮the‬ ‮file‬ ‮is‬ %1 ‮MiB;‬ ‮at‬ ‮most‬ %2 ‮MiB‬ ‮are‬ ‮read‬</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>‏‮cannot‬ ‮be‬ ‮read:‬ %1</translation>
    </message>
    <message>
        <source>save the file as UTF-8 and import it again</source>
        <translation>‏‮save‬ ‮the‬ ‮file‬ ‮as‬ ‮UTF-8‬ ‮and‬ ‮import‬ ‮it‬ ‮again‬</translation>
    </message>
    <message>
        <source>a NUL character, so this is no text file: binary data, or UTF-16 without a byte order mark (save it as UTF-8)</source>
        <translation>‏‮a‬ ‮NUL‬ ‮character,‬ ‮so‬ ‮this‬ ‮is‬ ‮no‬ ‮text‬ ‮file:‬ ‮binary‬ ‮data,‬ ‮or‬ ‮UTF-16‬ ‮without‬ ‮a‬ ‮byte‬ ‮order‬ ‮mark‬ ‮(save‬ ‮it‬ ‮as‬ ‮UTF-8)‬</translation>
    </message>
    <message>
        <source>a broken UTF-16 character; %1</source>
        <translation>‏‮a‬ ‮broken‬ ‮UTF-16‬ ‮character;‬ %1</translation>
    </message>
    <message>
        <source>byte 0x%1 is not UTF-8 (the file is in another encoding); %2</source>
        <translation>‏‮byte‬ ‮0x‬%1 ‮is‬ ‮not‬ ‮UTF-8‬ ‮(the‬ ‮file‬ ‮is‬ ‮in‬ ‮another‬ ‮encoding);‬ %2</translation>
    </message>
    <message>
        <source>control character U+%1, so this is no text file</source>
        <translation>‏‮control‬ ‮character‬ ‮U+‬%1, ‮so‬ ‮this‬ ‮is‬ ‮no‬ ‮text‬ ‮file‬</translation>
    </message>
    <message>
        <source>the question is %1 characters long; at most %2 are taken</source>
        <translation>‏‮the‬ ‮question‬ ‮is‬ %1 ‮characters‬ ‮long;‬ ‮at‬ ‮most‬ %2 ‮are‬ ‮taken‬</translation>
    </message>
    <message>
        <source>no option; a question needs %1 to %2</source>
        <translation>‏‮no‬ ‮option;‬ ‮a‬ ‮question‬ ‮needs‬ %1 ‮to‬ %2</translation>
    </message>
    <message>
        <source>only one option; a question needs %1 to %2</source>
        <translation>‏‮only‬ ‮one‬ ‮option;‬ ‮a‬ ‮question‬ ‮needs‬ %1 ‮to‬ %2</translation>
    </message>
    <message>
        <source>the option is %1 characters long; at most %2 are taken</source>
        <translation>‏‮the‬ ‮option‬ ‮is‬ %1 ‮characters‬ ‮long;‬ ‮at‬ ‮most‬ %2 ‮are‬ ‮taken‬</translation>
    </message>
    <message>
        <source>the explanation is %1 characters long; at most %2 are taken</source>
        <translation>‏‮the‬ ‮explanation‬ ‮is‬ %1 ‮characters‬ ‮long;‬ ‮at‬ ‮most‬ %2 ‮are‬ ‮taken‬</translation>
    </message>
    <message>
        <source>cannot be read: not a regular file</source>
        <translation>‏‮cannot‬ ‮be‬ ‮read:‬ ‮not‬ ‮a‬ ‮regular‬ ‮file‬</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Courses</source>
        <translation>‏‮Courses‬</translation>
    </message>
    <message>
        <source>arrows, Enter or Space</source>
        <translation>‏‮arrows,‬ ‮Enter‬ ‮or‬ ‮Space‬</translation>
    </message>
    <message>
        <source>move over the subject cards, open one</source>
        <translation>‏‮move‬ ‮over‬ ‮the‬ ‮subject‬ ‮cards,‬ ‮open‬ ‮one‬</translation>
    </message>
    <message>
        <source>Menu or Shift+F10</source>
        <translation>‏‮Menu‬ ‮or‬ ‮Shift+F10‬</translation>
    </message>
    <message>
        <source>the card&apos;s menu: export its questions; rename or remove an imported set</source>
        <translation>‏‮the‬ ‮card&apos;s‬ ‮menu:‬ ‮export‬ ‮its‬ ‮questions;‬ ‮rename‬ ‮or‬ ‮remove‬ ‮an‬ ‮imported‬ ‮set‬</translation>
    </message>
    <message>
        <source>Tab, then Enter or Space</source>
        <translation>‏‮Tab,‬ ‮then‬ ‮Enter‬ ‮or‬ ‮Space‬</translation>
    </message>
    <message>
        <source>go to &quot;Start Random Quiz&quot;, press it</source>
        <translation>‏‮go‬ ‮to‬ ‮&quot;Start‬ ‮Random‬ ‮Quiz&quot;,‬ ‮press‬ ‮it‬</translation>
    </message>
    <message>
        <source>Tab to the menu button, then Enter or Space</source>
        <translation>‏‮Tab‬ ‮to‬ ‮the‬ ‮menu‬ ‮button,‬ ‮then‬ ‮Enter‬ ‮or‬ ‮Space‬</translation>
    </message>
    <message>
        <source>open the drawer</source>
        <translation>‏‮open‬ ‮the‬ ‮drawer‬</translation>
    </message>
    <message>
        <source>R</source>
        <translation>‏‮R‬</translation>
    </message>
    <message>
        <source>start the review of the questions due, while its card shows</source>
        <translation>‏‮start‬ ‮the‬ ‮review‬ ‮of‬ ‮the‬ ‮questions‬ ‮due,‬ ‮while‬ ‮its‬ ‮card‬ ‮shows‬</translation>
    </message>
    <message>
        <source>Drawer</source>
        <translation>‏‮Drawer‬</translation>
    </message>
    <message>
        <source>Up, Down, Enter or Space</source>
        <translation>‏‮Up,‬ ‮Down,‬ ‮Enter‬ ‮or‬ ‮Space‬</translation>
    </message>
    <message>
        <source>move over the items, choose one</source>
        <translation>‏‮move‬ ‮over‬ ‮the‬ ‮items,‬ ‮choose‬ ‮one‬</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>‏‮Escape‬</translation>
    </message>
    <message>
        <source>close it; the keys go back to the subject cards</source>
        <translation>‏‮close‬ ‮it;‬ ‮the‬ ‮keys‬ ‮go‬ ‮back‬ ‮to‬ ‮the‬ ‮subject‬ ‮cards‬</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>‏‮Quiz‬</translation>
    </message>
    <message>
        <source>1–4</source>
        <translation>‏1–4</translation>
    </message>
    <message>
        <source>choose the shown options, top to bottom</source>
        <translation>‏‮choose‬ ‮the‬ ‮shown‬ ‮options,‬ ‮top‬ ‮to‬ ‮bottom‬</translation>
    </message>
    <message>
        <source>5, 6</source>
        <translation>‏5, 6</translation>
    </message>
    <message>
        <source>choose the fifth or sixth option, in an imported set&apos;s question that has them</source>
        <translation>‏‮choose‬ ‮the‬ ‮fifth‬ ‮or‬ ‮sixth‬ ‮option,‬ ‮in‬ ‮an‬ ‮imported‬ ‮set&apos;s‬ ‮question‬ ‮that‬ ‮has‬ ‮them‬</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>‏‮Enter‬ ‮or‬ ‮Space‬</translation>
    </message>
    <message>
        <source>the button under the options (Skip, Next, Finish, Try Again)</source>
        <translation>‏‮the‬ ‮button‬ ‮under‬ ‮the‬ ‮options‬ ‮(Skip,‬ ‮Next,‬ ‮Finish,‬ ‮Try‬ ‮Again)‬</translation>
    </message>
    <message>
        <source>H</source>
        <translation>‏‮H‬</translation>
    </message>
    <message>
        <source>show the answer</source>
        <translation>‏‮show‬ ‮the‬ ‮answer‬</translation>
    </message>
    <message>
        <source>leave the quiz (it is saved and resumes next time)</source>
        <translation>‏‮leave‬ ‮the‬ ‮quiz‬ ‮(it‬ ‮is‬ ‮saved‬ ‮and‬ ‮resumes‬ ‮next‬ ‮time)‬</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>‏‮Progress‬</translation>
    </message>
    <message>
        <source>F5, Escape</source>
        <translation>‏‮F5,‬ ‮Escape‬</translation>
    </message>
    <message>
        <source>refresh, go back</source>
        <translation>‏‮refresh,‬ ‮go‬ ‮back‬</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>‏‮Settings‬</translation>
    </message>
    <message>
        <source>Tab, Enter or Space</source>
        <translation>‏‮Tab,‬ ‮Enter‬ ‮or‬ ‮Space‬</translation>
    </message>
    <message>
        <source>go to a setting, change it</source>
        <translation>‏‮go‬ ‮to‬ ‮a‬ ‮setting,‬ ‮change‬ ‮it‬</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>‏‮Left,‬ ‮Right‬</translation>
    </message>
    <message>
        <source>make the text smaller, larger</source>
        <translation>‏‮make‬ ‮the‬ ‮text‬ ‮smaller,‬ ‮larger‬</translation>
    </message>
    <message>
        <source>go back</source>
        <translation>‏‮go‬ ‮back‬</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>‏‮Dialogs‬</translation>
    </message>
    <message>
        <source>go to a button, press it</source>
        <translation>‏‮go‬ ‮to‬ ‮a‬ ‮button,‬ ‮press‬ ‮it‬</translation>
    </message>
    <message>
        <source>close the dialog (the quiz&apos;s result excepted)</source>
        <translation>‏‮close‬ ‮the‬ ‮dialog‬ ‮(the‬ ‮quiz&apos;s‬ ‮result‬ ‮excepted)‬</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>‏‮Anywhere‬</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>‏‮F1‬</translation>
    </message>
    <message>
        <source>show these keys</source>
        <translation>‏‮show‬ ‮these‬ ‮keys‬</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>‏‮Keyboard‬ ‮Shortcuts‬</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>‏%1: %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>‏‮Close‬</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Brevia</source>
        <translation>‏‮Brevia‬</translation>
    </message>
</context>
<context>
    <name>MostMissedModel</name>
    <message numerus="yes">
        <source>Missed %n time(s)</source>
        <translation>
            <numerusform>‏‮Missed‬ %n ‮times‬</numerusform>
            <numerusform>‏‮Missed‬ ‮once‬</numerusform>
            <numerusform>‏‮Missed‬ %n ‮times‬</numerusform>
            <numerusform>‏‮Missed‬ %n ‮times‬</numerusform>
            <numerusform>‏‮Missed‬ %n ‮times‬</numerusform>
            <numerusform>‏‮Missed‬ %n ‮times‬</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>‏%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>ProgressAttemptModel</name>
    <message>
        <source>%1 • %2</source>
        <translation>‏%1 • %2</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>My Progress</source>
        <translation>‏‮My‬ ‮Progress‬</translation>
    </message>
    <message>
        <source>Progress data cleared successfully</source>
        <translation>‏‮Progress‬ ‮data‬ ‮cleared‬ ‮successfully‬</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>‏‮Back‬</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>‏‮Escape‬</translation>
    </message>
    <message>
        <source>Clear Review History</source>
        <translation>‏‮Clear‬ ‮Review‬ ‮History‬</translation>
    </message>
    <message>
        <source>Clear Progress Data</source>
        <translation>‏‮Clear‬ ‮Progress‬ ‮Data‬</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>‏‮Overall‬ ‮Progress‬</translation>
    </message>
    <message>
        <source>Overall Progress %1</source>
        <translation>‏‮Overall‬ ‮Progress‬ %1</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>‏‮Courses‬</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>‏‮Hours‬</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>‏‮Subjects‬</translation>
    </message>
    <message>
        <source>Recent Activity</source>
        <translation>‏‮Recent‬ ‮Activity‬</translation>
    </message>
    <message>
        <source>No quiz attempts yet. Complete some quizzes to see your progress!</source>
        <translation>‏‮No‬ ‮quiz‬ ‮attempts‬ ‮yet.‬ ‮Complete‬ ‮some‬ ‮quizzes‬ ‮to‬ ‮see‬ ‮your‬ ‮progress!‬</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <translation>‏%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Review history cleared</source>
        <translation>‏‮Review‬ ‮history‬ ‮cleared‬</translation>
    </message>
    <message>
        <source>The review history could not be removed completely</source>
        <translation>‏‮The‬ ‮review‬ ‮history‬ ‮could‬ ‮not‬ ‮be‬ ‮removed‬ ‮completely‬</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all progress data? This action cannot be undone.</source>
        <translation>‏‮Are‬ ‮you‬ ‮sure‬ ‮you‬ ‮want‬ ‮to‬ ‮clear‬ ‮all‬ ‮progress‬ ‮data?‬ ‮This‬ ‮action‬ ‮cannot‬ ‮be‬ ‮undone.‬</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>‏‮Cancel‬</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>‏‮Clear‬</translation>
    </message>
</context>
<context>
    <name>ProgressSpinner</name>
    <message>
        <source>Loading</source>
        <translation>‏‮Loading‬</translation>
    </message>
</context>
<context>
    <name>ProgressStatItem</name>
    <message>
        <source>%1: %2</source>
        <translation>‏%1: %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QuestionSetListModel</name>
    <message numerus="yes">
        <source>%n Question(s)</source>
        <translation>
            <numerusform>‏%n ‮Questions‬</numerusform>
            <numerusform>‏%n ‮Question‬</numerusform>
            <numerusform>‏%n ‮Questions‬</numerusform>
            <numerusform>‏%n ‮Questions‬</numerusform>
            <numerusform>‏%n ‮Questions‬</numerusform>
            <numerusform>‏%n ‮Questions‬</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionSetStore</name>
    <message>
        <source>a set needs a title</source>
        <translation>‏‮a‬ ‮set‬ ‮needs‬ ‮a‬ ‮title‬</translation>
    </message>
    <message>
        <source>a set titled &quot;%1&quot; exists already; choose another title</source>
        <translation>‏‮a‬ ‮set‬ ‮titled‬ &quot;%1&quot; ‮exists‬ ‮already;‬ ‮choose‬ ‮another‬ ‮title‬</translation>
    </message>
    <message>
        <source>there is no folder to keep question sets in</source>
        <translation>‏‮there‬ ‮is‬ ‮no‬ ‮folder‬ ‮to‬ ‮keep‬ ‮question‬ ‮sets‬ ‮in‬</translation>
    </message>
    <message>
        <source>the set has no questions</source>
        <translation>‏‮the‬ ‮set‬ ‮has‬ ‮no‬ ‮questions‬</translation>
    </message>
    <message>
        <source>Brevia keeps at most %1 question sets</source>
        <translation>‏‮Brevia‬ ‮keeps‬ ‮at‬ ‮most‬ %1 ‮question‬ ‮sets‬</translation>
    </message>
    <message>
        <source>no such set</source>
        <translation>‏‮no‬ ‮such‬ ‮set‬</translation>
    </message>
    <message>
        <source>its file %1 cannot be read</source>
        <translation>‏‮its‬ ‮file‬ %1 ‮cannot‬ ‮be‬ ‮read‬</translation>
    </message>
</context>
<context>
    <name>QuestionSets</name>
    <message>
        <source>there is no set titled &quot;%1&quot;</source>
        <translation>‏‮there‬ ‮is‬ ‮no‬ ‮set‬ ‮titled‬ &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>QuizActionButton</name>
    <message>
        <source>Skip Question</source>
        <translation>‏‮Skip‬ ‮Question‬</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>‏‮Try‬ ‮Again‬</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>‏‮Finish‬</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>‏‮Next‬ ‮Question‬</translation>
    </message>
</context>
<context>
    <name>QuizQuitDialog</name>
    <message>
        <source>Quit Quiz?</source>
        <translation>‏‮Quit‬ ‮Quiz?‬</translation>
    </message>
    <message>
        <source>Are you sure you want to quit? Your progress will be lost.</source>
        <translation>‏‮Are‬ ‮you‬ ‮sure‬ ‮you‬ ‮want‬ ‮to‬ ‮quit?‬ ‮Your‬ ‮progress‬ ‮will‬ ‮be‬ ‮lost.‬</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>‏‮Cancel‬</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>‏‮Quit‬</translation>
    </message>
</context>
<context>
    <name>QuizResultDialog</name>
    <message>
        <source>Quiz Completed!</source>
        <translation>‏‮Quiz‬ ‮Completed!‬</translation>
    </message>
    <message>
        <source>Review Mistakes</source>
        <translation>‏‮Review‬ ‮Mistakes‬</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>‏‮Done‬</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>‏‮Retry‬</translation>
    </message>
</context>
<context>
    <name>QuizScreen</name>
    <message>
        <source>%1 Quiz</source>
        <translation>‏%1 ‮Quiz‬</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>‏‮Back‬</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>‏‮Escape‬</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>‏‮Show‬ ‮Answer‬</translation>
    </message>
    <message>
        <source>H</source>
        <translation>‏‮H‬</translation>
    </message>
    <message>
        <source>Quit Quiz</source>
        <translation>‏‮Quit‬ ‮Quiz‬</translation>
    </message>
    <message>
        <source>No questions available for this subject.</source>
        <translation>‏‮No‬ ‮questions‬ ‮available‬ ‮for‬ ‮this‬ ‮subject.‬</translation>
    </message>
    <message>
        <source>Quiz progress</source>
        <translation>‏‮Quiz‬ ‮progress‬</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>‏‮From‬ %1</translation>
    </message>
    <message>
        <source>Explanation: %1</source>
        <translation>‏‮Explanation:‬ %1</translation>
    </message>
</context>
<context>
    <name>QuizScreenState</name>
    <message>
        <source>Progress: %1%</source>
        <translation>‏‮Progress:‬ %1%</translation>
    </message>
    <message>
        <source>Score: %1/%2</source>
        <translation>‏‮Score:‬ %1/%2</translation>
    </message>
    <message>
        <source>Correct! Well done!</source>
        <translation>‏‮Correct!‬ ‮Well‬ ‮done!‬</translation>
    </message>
    <message>
        <source>Wrong answer! Try again.</source>
        <translation>‏‮Wrong‬ ‮answer!‬ ‮Try‬ ‮again.‬</translation>
    </message>
</context>
<context>
    <name>ReviewDueBanner</name>
    <message>
        <source>Start Review</source>
        <translation>‏‮Start‬ ‮Review‬</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>‏‮Enter‬ ‮or‬ ‮Space‬</translation>
    </message>
</context>
<context>
    <name>ReviewFiguresModel</name>
    <message>
        <source>%1 known · %2 learning · %3 due · %4 new</source>
        <translation>‏%1 ‮known‬ · %2 ‮learning‬ · %3 ‮due‬ · %4 ‮new‬</translation>
    </message>
    <message>
        <source>%1: %2 known, %3 learning, %4 due, %5 never answered</source>
        <translation>‏%1: %2 ‮known,‬ %3 ‮learning,‬ %4 ‮due,‬ %5 ‮never‬ ‮answered‬</translation>
    </message>
</context>
<context>
    <name>ReviewProgressCard</name>
    <message>
        <source>What You Know</source>
        <translation>‏‮What‬ ‮You‬ ‮Know‬</translation>
    </message>
    <message>
        <source>Known: you recall it with a chance of 90% or more today. Due: to review today. New: never answered.</source>
        <translation>‏‮Known:‬ ‮you‬ ‮recall‬ ‮it‬ ‮with‬ ‮a‬ ‮chance‬ ‮of‬ 90% ‮or‬ ‮more‬ ‮today.‬ ‮Due:‬ ‮to‬ ‮review‬ ‮today.‬ ‮New:‬ ‮never‬ ‮answered.‬</translation>
    </message>
    <message>
        <source>Most Missed</source>
        <translation>‏‮Most‬ ‮Missed‬</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>‏%1 · %2</translation>
    </message>
</context>
<context>
    <name>ReviewService</name>
    <message numerus="yes">
        <source>%n question(s) due for review</source>
        <translation>
            <numerusform>‏%n ‮questions‬ ‮due‬ ‮for‬ ‮review‬</numerusform>
            <numerusform>‏%n ‮question‬ ‮due‬ ‮for‬ ‮review‬</numerusform>
            <numerusform>‏%n ‮questions‬ ‮due‬ ‮for‬ ‮review‬</numerusform>
            <numerusform>‏%n ‮questions‬ ‮due‬ ‮for‬ ‮review‬</numerusform>
            <numerusform>‏%n ‮questions‬ ‮due‬ ‮for‬ ‮review‬</numerusform>
            <numerusform>‏%n ‮questions‬ ‮due‬ ‮for‬ ‮review‬</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>‏‮Settings‬</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>‏‮Back‬</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>‏‮Escape‬</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>‏‮Theme‬</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>‏‮Light‬</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>‏‮Dark‬</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>‏‮Contrast‬</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>‏‮High‬ ‮contrast‬</translation>
    </message>
    <message>
        <source>Stronger colours: every text stands out from what is behind it.</source>
        <translation>‏‮Stronger‬ ‮colours:‬ ‮every‬ ‮text‬ ‮stands‬ ‮out‬ ‮from‬ ‮what‬ ‮is‬ ‮behind‬ ‮it.‬</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>‏‮Text‬ ‮size‬</translation>
    </message>
    <message>
        <source>From 100 % to 200 %. Left and Right change it.</source>
        <translation>‏‮From‬ 100 % ‮to‬ 200 %. ‮Left‬ ‮and‬ ‮Right‬ ‮change‬ ‮it.‬</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>‏‮Motion‬</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>‏‮Reduce‬ ‮motion‬</translation>
    </message>
    <message>
        <source>Screens change at once, without sliding or fading.</source>
        <translation>‏‮Screens‬ ‮change‬ ‮at‬ ‮once,‬ ‮without‬ ‮sliding‬ ‮or‬ ‮fading.‬</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>On because your desktop asks for reduced motion</source>
        <translation>‏‮On‬ ‮because‬ ‮your‬ ‮desktop‬ ‮asks‬ ‮for‬ ‮reduced‬ ‮motion‬</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Brevia</source>
        <translation>‏‮Brevia‬</translation>
    </message>
    <message>
        <source>Developed and Designed by %1</source>
        <translation>‏‮Developed‬ ‮and‬ ‮Designed‬ ‮by‬ %1</translation>
    </message>
</context>
<context>
    <name>SubjectCard</name>
    <message>
        <source>Start</source>
        <translation>‏‮Start‬</translation>
    </message>
    <message>
        <source>%1. Arrow keys move between subjects; Enter or Space opens one.</source>
        <translation>‏%1. ‮Arrow‬ ‮keys‬ ‮move‬ ‮between‬ ‮subjects;‬ ‮Enter‬ ‮or‬ ‮Space‬ ‮opens‬ ‮one.‬</translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation>‏‮More‬ ‮for‬ %1</translation>
    </message>
    <message>
        <source>Menu key</source>
        <translation>‏‮Menu‬ ‮key‬</translation>
    </message>
</context>
<context>
    <name>UnsavedResultsDialog</name>
    <message>
        <source>Results Not Saved</source>
        <translation>‏‮Results‬ ‮Not‬ ‮Saved‬</translation>
    </message>
    <message>
        <source>Some results could not be saved: %1. If you close Brevia now, they are lost.</source>
        <translation>‏‮Some‬ ‮results‬ ‮could‬ ‮not‬ ‮be‬ ‮saved:‬ %1. ‮If‬ ‮you‬ ‮close‬ ‮Brevia‬ ‮now,‬ ‮they‬ ‮are‬ ‮lost.‬</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>‏‮Try‬ ‮Again‬</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>‏‮Keep‬ ‮Open‬</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>‏‮Close‬ ‮Anyway‬</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Results cannot be saved: %1. They are kept until Brevia closes and saved as soon as that works.</source>
        <translation>‏‮Results‬ ‮cannot‬ ‮be‬ ‮saved:‬ %1. ‮They‬ ‮are‬ ‮kept‬ ‮until‬ ‮Brevia‬ ‮closes‬ ‮and‬ ‮saved‬ ‮as‬ ‮soon‬ ‮as‬ ‮that‬ ‮works.‬</translation>
    </message>
</context>
</TS>
