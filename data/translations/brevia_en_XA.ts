<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_XA" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Licence</source>
        <translation>[Ļîçéñçé öñé]</translation>
    </message>
    <message>
        <source>About Brevia</source>
        <translation>[Åƀöûţ Ɓŕéṽîå öñé]</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>[Ṽéŕšîöñ %1 öñé]</translation>
    </message>
    <message>
        <source>Brevia is free software under the %1. It comes with no warranty.</source>
        <translation>[Ɓŕéṽîå îš ƒŕéé šöƒţŵåŕé ûñðéŕ ţĥé %1. Îţ çöɱéš ŵîţĥ ñö ŵåŕŕåñţý. öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>Read the Licence</source>
        <translation>[Ŕéåð ţĥé Ļîçéñçé öñé ţŵö]</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>[Ɓûîļţ ŵîţĥ öñé]</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>[%1 (%2): %3]</translation>
    </message>
    <message>
        <source>Your data</source>
        <translation>[Ýöûŕ ðåţå öñé]</translation>
    </message>
    <message>
        <source>Your data is kept in %1</source>
        <translation>[Ýöûŕ ðåţå îš ķéþţ îñ %1 öñé ţŵö]</translation>
    </message>
    <message>
        <source>Open Data Folder</source>
        <translation>[Öþéñ Ðåţå Ƒöļðéŕ öñé ţŵö]</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>[Ɓåçķ öñé]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[Çļöšé öñé]</translation>
    </message>
</context>
<context>
    <name>AboutDialogState</name>
    <message>
        <source>GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <translation>[ĜÑÛ Ĝéñéŕåļ Þûƀļîç Ļîçéñšé, ṽéŕšîöñ 3 öŕ ļåţéŕ (ĜÞĻ-3.0-öŕ-ļåţéŕ) öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>application framework</source>
        <translation>[åþþļîçåţîöñ ƒŕåɱéŵöŕķ öñé ţŵö]</translation>
    </message>
    <message>
        <source>reads and writes the stored file</source>
        <translation>[ŕéåðš åñð ŵŕîţéš ţĥé šţöŕéð ƒîļé öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>text font</source>
        <translation>[ţéẋţ ƒöñţ öñé]</translation>
    </message>
    <message>
        <source>icon font</source>
        <translation>[îçöñ ƒöñţ öñé]</translation>
    </message>
    <message>
        <source>Revise school subjects with multiple-choice quizzes</source>
        <translation>[Ŕéṽîšé šçĥööļ šûƀĵéçţš ŵîţĥ ɱûļţîþļé-çĥöîçé ǫûîžžéš öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
</context>
<context>
    <name>AppToolButton</name>
    <message>
        <source>Key: %1</source>
        <translation>[Ķéý: %1 öñé]</translation>
    </message>
</context>
<context>
    <name>CardActions</name>
    <message>
        <source>Rename…</source>
        <translation>[Ŕéñåɱé… öñé]</translation>
    </message>
    <message>
        <source>Export as GIFT…</source>
        <translation>[Éẋþöŕţ åš ĜÎƑŢ… öñé]</translation>
    </message>
    <message>
        <source>Export as CSV…</source>
        <translation>[Éẋþöŕţ åš ÇŠṼ… öñé]</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>[Ŕéɱöṽé… öñé]</translation>
    </message>
    <message>
        <source>Export “%1”</source>
        <translation>[Éẋþöŕţ “%1” öñé]</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>[Éẋþöŕţ öñé]</translation>
    </message>
    <message>
        <source>“%1” was exported.</source>
        <translation>[“%1” ŵåš éẋþöŕţéð. öñé]</translation>
    </message>
    <message>
        <source>Could not export: %1</source>
        <translation>[Çöûļð ñöţ éẋþöŕţ: %1 öñé ţŵö]</translation>
    </message>
    <message>
        <source>Rename Question Set</source>
        <translation>[Ŕéñåɱé Ǫûéšţîöñ Šéţ öñé ţŵö]</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>[Ţîţļé öñé]</translation>
    </message>
    <message>
        <source>New title of the question set</source>
        <translation>[Ñéŵ ţîţļé öƒ ţĥé ǫûéšţîöñ šéţ öñé ţŵö]</translation>
    </message>
    <message>
        <source>Could not be renamed: %1</source>
        <translation>[Çöûļð ñöţ ƀé ŕéñåɱéð: %1 öñé ţŵö]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çåñçéļ öñé]</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>[Ŕéñåɱé öñé]</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <translation>[Ŕéɱöṽé “%1”? öñé]</translation>
    </message>
    <message>
        <source>Could not remove: %1</source>
        <translation>[Çöûļð ñöţ ŕéɱöṽé: %1 öñé ţŵö]</translation>
    </message>
    <message>
        <source>Its questions leave Brevia, and an unfinished quiz of it is dropped. Finished attempts stay in the record.</source>
        <translation>[Îţš ǫûéšţîöñš ļéåṽé Ɓŕéṽîå, åñð åñ ûñƒîñîšĥéð ǫûîž öƒ îţ îš ðŕöþþéð. Ƒîñîšĥéð åţţéɱþţš šţåý îñ ţĥé ŕéçöŕð. öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé šîẋ šéṽéñ]</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>[Ŕéɱöṽé öñé]</translation>
    </message>
    <message>
        <source>CSV files (%1)</source>
        <translation>[ÇŠṼ ƒîļéš (%1) öñé]</translation>
    </message>
    <message>
        <source>GIFT files (%1)</source>
        <translation>[ĜÎƑŢ ƒîļéš (%1) öñé]</translation>
    </message>
</context>
<context>
    <name>ClearReviewHistoryDialog</name>
    <message>
        <source>Clear Review History</source>
        <translation>[Çļéåŕ Ŕéṽîéŵ Ĥîšţöŕý öñé ţŵö]</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the review history? Every answer kept for the review is removed, and no question is due until it is answered again. Your quiz results stay. This action cannot be undone.</source>
        <translation>[Åŕé ýöû šûŕé ýöû ŵåñţ ţö çļéåŕ ţĥé ŕéṽîéŵ ĥîšţöŕý? Éṽéŕý åñšŵéŕ ķéþţ ƒöŕ ţĥé ŕéṽîéŵ îš ŕéɱöṽéð, åñð ñö ǫûéšţîöñ îš ðûé ûñţîļ îţ îš åñšŵéŕéð åĝåîñ. Ýöûŕ ǫûîž ŕéšûļţš šţåý. Ţĥîš åçţîöñ çåññöţ ƀé ûñðöñé. öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé šîẋ šéṽéñ éîĝĥţ ñîñé ţéñ öñé ţŵö]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çåñçéļ öñé]</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>[Çļéåŕ öñé]</translation>
    </message>
</context>
<context>
    <name>CoursesScreen</name>
    <message>
        <source>Courses</source>
        <translation>[Çöûŕšéš öñé]</translation>
    </message>
    <message>
        <source>Available Subjects</source>
        <translation>[Åṽåîļåƀļé Šûƀĵéçţš öñé ţŵö]</translation>
    </message>
    <message>
        <source>Your Question Sets</source>
        <translation>[Ýöûŕ Ǫûéšţîöñ Šéţš öñé ţŵö]</translation>
    </message>
    <message>
        <source>Start Random Quiz</source>
        <translation>[Šţåŕţ Ŕåñðöɱ Ǫûîž öñé ţŵö]</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>[Éñţéŕ öŕ Šþåçé öñé]</translation>
    </message>
</context>
<context>
    <name>CoursesScreenState</name>
    <message numerus="yes">
        <source>%n Question(s)</source>
        <translation>
            <numerusform>[%n Ǫûéšţîöñ öñé]</numerusform>
            <numerusform>[%n Ǫûéšţîöñš öñé]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DisplayFormat</name>
    <message>
        <source>%1min</source>
        <translation>[%1ɱîñ öñé]</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>[Ĥöɱé öñé]</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>[Ŕéṽîéŵ öñé]</translation>
    </message>
    <message>
        <source>“%1” is under Your Question Sets.</source>
        <translation>[“%1” îš ûñðéŕ Ýöûŕ Ǫûéšţîöñ Šéţš. öñé ţŵö]</translation>
    </message>
    <message>
        <source>Import Questions</source>
        <translation>[Îɱþöŕţ Ǫûéšţîöñš öñé ţŵö]</translation>
    </message>
    <message>
        <source>Open navigation menu</source>
        <translation>[Öþéñ ñåṽîĝåţîöñ ɱéñû öñé ţŵö]</translation>
    </message>
    <message>
        <source>Velora</source>
        <translation>[Ṽéļöŕå öñé]</translation>
    </message>
    <message>
        <source>Navigation menu</source>
        <translation>[Ñåṽîĝåţîöñ ɱéñû öñé ţŵö]</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>[Çöûŕšéš öñé]</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>[Þŕöĝŕéšš öñé]</translation>
    </message>
    <message>
        <source>Import Questions…</source>
        <translation>[Îɱþöŕţ Ǫûéšţîöñš… öñé ţŵö]</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>[Ļîĝĥţ Ṁöðé öñé]</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>[Ðåŕķ Ṁöðé öñé]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>[Šéţţîñĝš öñé]</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>[Ķéýƀöåŕð Šĥöŕţçûţš öñé ţŵö]</translation>
    </message>
    <message>
        <source>About Brevia</source>
        <translation>[Åƀöûţ Ɓŕéṽîå öñé]</translation>
    </message>
    <message>
        <source>Question files (%1)</source>
        <translation>[Ǫûéšţîöñ ƒîļéš (%1) öñé ţŵö]</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>[Åļļ ƒîļéš (%1) öñé]</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import Questions</source>
        <translation>[Îɱþöŕţ Ǫûéšţîöñš öñé ţŵö]</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>[%1 (%2)]</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>[Ƒîļé: %1 öñé]</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>[Ţîţļé öñé]</translation>
    </message>
    <message>
        <source>Title of the question set</source>
        <translation>[Ţîţļé öƒ ţĥé ǫûéšţîöñ šéţ öñé ţŵö]</translation>
    </message>
    <message>
        <source>A set with this title exists: replace it with this file, keep both, or choose another title.</source>
        <translation>[Å šéţ ŵîţĥ ţĥîš ţîţļé éẋîšţš: ŕéþļåçé îţ ŵîţĥ ţĥîš ƒîļé, ķééþ ƀöţĥ, öŕ çĥööšé åñöţĥéŕ ţîţļé. öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé šîẋ]</translation>
    </message>
    <message numerus="yes">
        <source>Not taken (%n):</source>
        <translation>
            <numerusform>[Ñöţ ţåķéñ: öñé]</numerusform>
            <numerusform>[Ñöţ ţåķéñ (%n): öñé]</numerusform>
        </translation>
    </message>
    <message>
        <source>Questions not taken</source>
        <translation>[Ǫûéšţîöñš ñöţ ţåķéñ öñé ţŵö]</translation>
    </message>
    <message>
        <source>Could not be stored: %1</source>
        <translation>[Çöûļð ñöţ ƀé šţöŕéð: %1 öñé ţŵö]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çåñçéļ öñé]</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>[Ķééþ Ɓöţĥ öñé]</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>[Ŕéþļåçé öñé]</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>[Îɱþöŕţ öñé]</translation>
    </message>
</context>
<context>
    <name>ImportDialogState</name>
    <message>
        <source>No question in this file can be imported.</source>
        <translation>[Ñö ǫûéšţîöñ îñ ţĥîš ƒîļé çåñ ƀé îɱþöŕţéð. öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) ready</source>
        <translation>
            <numerusform>[%n ǫûéšţîöñ ŕéåðý öñé ţŵö]</numerusform>
            <numerusform>[%n ǫûéšţîöñš ŕéåðý öñé ţŵö]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportProblem</name>
    <message>
        <source>an ANSWER: line without a question before it</source>
        <translation>[åñ ÅÑŠŴÉŔ: ļîñé ŵîţĥöûţ å ǫûéšţîöñ ƀéƒöŕé îţ öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>option %1 where %2 was due; options are lettered A, B, C… in order</source>
        <translation>[öþţîöñ %1 ŵĥéŕé %2 ŵåš ðûé; öþţîöñš åŕé ļéţţéŕéð Å, Ɓ, Ç… îñ öŕðéŕ öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>ANSWER: must name one option by its letter (A, B, C…)</source>
        <translation>[ÅÑŠŴÉŔ: ɱûšţ ñåɱé öñé öþţîöñ ƀý îţš ļéţţéŕ (Å, Ɓ, Ç…) öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>ANSWER: %1, but the question has no options (A. …)</source>
        <translation>[ÅÑŠŴÉŔ: %1, ƀûţ ţĥé ǫûéšţîöñ ĥåš ñö öþţîöñš (Å. …) öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>ANSWER: %1, but the options end at %2</source>
        <translation>[ÅÑŠŴÉŔ: %1, ƀûţ ţĥé öþţîöñš éñð åţ %2 öñé ţŵö]</translation>
    </message>
    <message>
        <source>no ANSWER: line after the options</source>
        <translation>[ñö ÅÑŠŴÉŔ: ļîñé åƒţéŕ ţĥé öþţîöñš öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>a stray quote: a field with a quote in it must be quoted as a whole, with each quote inside doubled (&quot;&quot;)</source>
        <translation>[å šţŕåý ǫûöţé: å ƒîéļð ŵîţĥ å ǫûöţé îñ îţ ɱûšţ ƀé ǫûöţéð åš å ŵĥöļé, ŵîţĥ éåçĥ ǫûöţé îñšîðé ðöûƀļéð (&quot;&quot;) öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé šîẋ]</translation>
    </message>
    <message>
        <source>a quoted field that starts here is not closed</source>
        <translation>[å ǫûöţéð ƒîéļð ţĥåţ šţåŕţš ĥéŕé îš ñöţ çļöšéð öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>the columns are question, option 1 … option 6, answer, explanation and set</source>
        <translation>[ţĥé çöļûɱñš åŕé ǫûéšţîöñ, öþţîöñ 1 … öþţîöñ 6, åñšŵéŕ, éẋþļåñåţîöñ åñð šéţ öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé]</translation>
    </message>
    <message>
        <source>no header row; %1</source>
        <translation>[ñö ĥéåðéŕ ŕöŵ; %1 öñé]</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is not read; %2</source>
        <translation>[ţĥé çöļûɱñ &quot;%1&quot; îš ñöţ ŕéåð; %2 öñé ţŵö]</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is there twice</source>
        <translation>[ţĥé çöļûɱñ &quot;%1&quot; îš ţĥéŕé ţŵîçé öñé ţŵö]</translation>
    </message>
    <message>
        <source>the header row needs the columns question, answer and two options at least (option 1, option 2)</source>
        <translation>[ţĥé ĥéåðéŕ ŕöŵ ñééðš ţĥé çöļûɱñš ǫûéšţîöñ, åñšŵéŕ åñð ţŵö öþţîöñš åţ ļéåšţ (öþţîöñ 1, öþţîöñ 2) öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé šîẋ]</translation>
    </message>
    <message>
        <source>%1 fields, but the header row names %2 columns</source>
        <translation>[%1 ƒîéļðš, ƀûţ ţĥé ĥéåðéŕ ŕöŵ ñåɱéš %2 çöļûɱñš öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>belongs to the set &quot;%1&quot;, but the file&apos;s set is &quot;%2&quot;; one file holds one set</source>
        <translation>[ƀéļöñĝš ţö ţĥé šéţ &quot;%1&quot;, ƀûţ ţĥé ƒîļé&apos;š šéţ îš &quot;%2&quot;; öñé ƒîļé ĥöļðš öñé šéţ öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>the answer is %1, but option %2 is empty</source>
        <translation>[ţĥé åñšŵéŕ îš %1, ƀûţ öþţîöñ %2 îš éɱþţý öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is none of the options</source>
        <translation>[ţĥé åñšŵéŕ &quot;%1&quot; îš ñöñé öƒ ţĥé öþţîöñš öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>%1; only multiple-choice and true/false questions are taken</source>
        <translation>[%1; öñļý ɱûļţîþļé-çĥöîçé åñð ţŕûé/ƒåļšé ǫûéšţîöñš åŕé ţåķéñ öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>the question&apos;s name (::…) is not closed with ::</source>
        <translation>[ţĥé ǫûéšţîöñ&apos;š ñåɱé (::…) îš ñöţ çļöšéð ŵîţĥ :: öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>a } without a { before it (a blank line inside the answers ends the question; write \} for a brace in a text)</source>
        <translation>[å } ŵîţĥöûţ å { ƀéƒöŕé îţ (å ƀļåñķ ļîñé îñšîðé ţĥé åñšŵéŕš éñðš ţĥé ǫûéšţîöñ; ŵŕîţé \} ƒöŕ å ƀŕåçé îñ å ţéẋţ) öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé šîẋ]</translation>
    </message>
    <message>
        <source>no answers in { }: a description</source>
        <translation>[ñö åñšŵéŕš îñ { }: å ðéšçŕîþţîöñ öñé ţŵö]</translation>
    </message>
    <message>
        <source>a { inside the answers (write \{ for a brace in a text)</source>
        <translation>[å { îñšîðé ţĥé åñšŵéŕš (ŵŕîţé \{ ƒöŕ å ƀŕåçé îñ å ţéẋţ) öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>the { is not closed with } before the next blank line</source>
        <translation>[ţĥé { îš ñöţ çļöšéð ŵîţĥ } ƀéƒöŕé ţĥé ñéẋţ ƀļåñķ ļîñé öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>a second answer block { }: an embedded-answers question</source>
        <translation>[å šéçöñð åñšŵéŕ ƀļöçķ { }: åñ éɱƀéððéð-åñšŵéŕš ǫûéšţîöñ öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>a } without a { before it</source>
        <translation>[å } ŵîţĥöûţ å { ƀéƒöŕé îţ öñé ţŵö]</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>[åñ éššåý ǫûéšţîöñ öñé ţŵö]</translation>
    </message>
    <message>
        <source>a numeric question</source>
        <translation>[å ñûɱéŕîç ǫûéšţîöñ öñé ţŵö]</translation>
    </message>
    <message>
        <source>answers must each start with = (right) or ~ (wrong)</source>
        <translation>[åñšŵéŕš ɱûšţ éåçĥ šţåŕţ ŵîţĥ = (ŕîĝĥţ) öŕ ~ (ŵŕöñĝ) öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>[å ɱåţçĥîñĝ ǫûéšţîöñ öñé ţŵö]</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>[å šĥöŕţ-åñšŵéŕ ǫûéšţîöñ öñé ţŵö]</translation>
    </message>
    <message>
        <source>partial-credit weights (such as ~%50%): a multiple-answer question</source>
        <translation>[þåŕţîåļ-çŕéðîţ ŵéîĝĥţš (šûçĥ åš ~%50%): å ɱûļţîþļé-åñšŵéŕ ǫûéšţîöñ öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>[ļîñé %1: %2 öñé]</translation>
    </message>
    <message>
        <source>no question text</source>
        <translation>[ñö ǫûéšţîöñ ţéẋţ öñé ţŵö]</translation>
    </message>
    <message>
        <source>%1 options; at most %2 are taken</source>
        <translation>[%1 öþţîöñš; åţ ɱöšţ %2 åŕé ţåķéñ öñé ţŵö]</translation>
    </message>
    <message>
        <source>option %1 is empty</source>
        <translation>[öþţîöñ %1 îš éɱþţý öñé ţŵö]</translation>
    </message>
    <message>
        <source>the option %1 is there twice</source>
        <translation>[ţĥé öþţîöñ %1 îš ţĥéŕé ţŵîçé öñé ţŵö]</translation>
    </message>
    <message>
        <source>the right answer is none of the options</source>
        <translation>[ţĥé ŕîĝĥţ åñšŵéŕ îš ñöñé öƒ ţĥé öþţîöñš öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>[ñö ŕîĝĥţ åñšŵéŕ öñé ţŵö]</translation>
    </message>
    <message>
        <source>%1 right answers; exactly one is needed</source>
        <translation>[%1 ŕîĝĥţ åñšŵéŕš; éẋåçţļý öñé îš ñééðéð öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>a file holds at most %1 questions; this one and %2 more are not read</source>
        <translation>[å ƒîļé ĥöļðš åţ ɱöšţ %1 ǫûéšţîöñš; ţĥîš öñé åñð %2 ɱöŕé åŕé ñöţ ŕéåð öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>the same question as line %1</source>
        <translation>[ţĥé šåɱé ǫûéšţîöñ åš ļîñé %1 öñé ţŵö]</translation>
    </message>
    <message>
        <source>and %1 more lines not taken, not listed</source>
        <translation>[åñð %1 ɱöŕé ļîñéš ñöţ ţåķéñ, ñöţ ļîšţéð öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>[ţĥé ƒîļé îš éɱþţý öñé ţŵö]</translation>
    </message>
    <message>
        <source>no questions found: this is neither GIFT (Question {=right ~wrong}), Aiken (A. option … ANSWER: A) nor CSV with a header row (question,option 1,option 2,answer)</source>
        <translation>[ñö ǫûéšţîöñš ƒöûñð: ţĥîš îš ñéîţĥéŕ ĜÎƑŢ (Ǫûéšţîöñ {=ŕîĝĥţ ~ŵŕöñĝ}), Åîķéñ (Å. öþţîöñ … ÅÑŠŴÉŔ: Å) ñöŕ ÇŠṼ ŵîţĥ å ĥéåðéŕ ŕöŵ (ǫûéšţîöñ,öþţîöñ 1,öþţîöñ 2,åñšŵéŕ) öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé šîẋ šéṽéñ éîĝĥţ ñîñé]</translation>
    </message>
    <message>
        <source>no questions found</source>
        <translation>[ñö ǫûéšţîöñš ƒöûñð öñé ţŵö]</translation>
    </message>
    <message>
        <source>the file is %1 MiB; at most %2 MiB are read</source>
        <translation>[ţĥé ƒîļé îš %1 ṀîƁ; åţ ɱöšţ %2 ṀîƁ åŕé ŕéåð öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>[çåññöţ ƀé ŕéåð: %1 öñé]</translation>
    </message>
    <message>
        <source>save the file as UTF-8 and import it again</source>
        <translation>[šåṽé ţĥé ƒîļé åš ÛŢƑ-8 åñð îɱþöŕţ îţ åĝåîñ öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>a NUL character, so this is no text file: binary data, or UTF-16 without a byte order mark (save it as UTF-8)</source>
        <translation>[å ÑÛĻ çĥåŕåçţéŕ, šö ţĥîš îš ñö ţéẋţ ƒîļé: ƀîñåŕý ðåţå, öŕ ÛŢƑ-16 ŵîţĥöûţ å ƀýţé öŕðéŕ ɱåŕķ (šåṽé îţ åš ÛŢƑ-8) öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé šîẋ]</translation>
    </message>
    <message>
        <source>a broken UTF-16 character; %1</source>
        <translation>[å ƀŕöķéñ ÛŢƑ-16 çĥåŕåçţéŕ; %1 öñé ţŵö]</translation>
    </message>
    <message>
        <source>byte 0x%1 is not UTF-8 (the file is in another encoding); %2</source>
        <translation>[ƀýţé 0ẋ%1 îš ñöţ ÛŢƑ-8 (ţĥé ƒîļé îš îñ åñöţĥéŕ éñçöðîñĝ); %2 öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>control character U+%1, so this is no text file</source>
        <translation>[çöñţŕöļ çĥåŕåçţéŕ Û+%1, šö ţĥîš îš ñö ţéẋţ ƒîļé öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>the question is %1 characters long; at most %2 are taken</source>
        <translation>[ţĥé ǫûéšţîöñ îš %1 çĥåŕåçţéŕš ļöñĝ; åţ ɱöšţ %2 åŕé ţåķéñ öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>no option; a question needs %1 to %2</source>
        <translation>[ñö öþţîöñ; å ǫûéšţîöñ ñééðš %1 ţö %2 öñé ţŵö]</translation>
    </message>
    <message>
        <source>only one option; a question needs %1 to %2</source>
        <translation>[öñļý öñé öþţîöñ; å ǫûéšţîöñ ñééðš %1 ţö %2 öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>the option is %1 characters long; at most %2 are taken</source>
        <translation>[ţĥé öþţîöñ îš %1 çĥåŕåçţéŕš ļöñĝ; åţ ɱöšţ %2 åŕé ţåķéñ öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>the explanation is %1 characters long; at most %2 are taken</source>
        <translation>[ţĥé éẋþļåñåţîöñ îš %1 çĥåŕåçţéŕš ļöñĝ; åţ ɱöšţ %2 åŕé ţåķéñ öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>cannot be read: not a regular file</source>
        <translation>[çåññöţ ƀé ŕéåð: ñöţ å ŕéĝûļåŕ ƒîļé öñé ţŵö ţĥŕéé]</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Courses</source>
        <translation>[Çöûŕšéš öñé]</translation>
    </message>
    <message>
        <source>arrows, Enter or Space</source>
        <translation>[åŕŕöŵš, Éñţéŕ öŕ Šþåçé öñé ţŵö]</translation>
    </message>
    <message>
        <source>move over the subject cards, open one</source>
        <translation>[ɱöṽé öṽéŕ ţĥé šûƀĵéçţ çåŕðš, öþéñ öñé öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>Menu or Shift+F10</source>
        <translation>[Ṁéñû öŕ Šĥîƒţ+Ƒ10 öñé]</translation>
    </message>
    <message>
        <source>the card&apos;s menu: export its questions; rename or remove an imported set</source>
        <translation>[ţĥé çåŕð&apos;š ɱéñû: éẋþöŕţ îţš ǫûéšţîöñš; ŕéñåɱé öŕ ŕéɱöṽé åñ îɱþöŕţéð šéţ öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé]</translation>
    </message>
    <message>
        <source>Tab, then Enter or Space</source>
        <translation>[Ţåƀ, ţĥéñ Éñţéŕ öŕ Šþåçé öñé ţŵö]</translation>
    </message>
    <message>
        <source>go to &quot;Start Random Quiz&quot;, press it</source>
        <translation>[ĝö ţö &quot;Šţåŕţ Ŕåñðöɱ Ǫûîž&quot;, þŕéšš îţ öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>Tab to the menu button, then Enter or Space</source>
        <translation>[Ţåƀ ţö ţĥé ɱéñû ƀûţţöñ, ţĥéñ Éñţéŕ öŕ Šþåçé öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>open the drawer</source>
        <translation>[öþéñ ţĥé ðŕåŵéŕ öñé ţŵö]</translation>
    </message>
    <message>
        <source>R</source>
        <translation>[Ŕ]</translation>
    </message>
    <message>
        <source>start the review of the questions due, while its card shows</source>
        <translation>[šţåŕţ ţĥé ŕéṽîéŵ öƒ ţĥé ǫûéšţîöñš ðûé, ŵĥîļé îţš çåŕð šĥöŵš öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>Drawer</source>
        <translation>[Ðŕåŵéŕ öñé]</translation>
    </message>
    <message>
        <source>Up, Down, Enter or Space</source>
        <translation>[Ûþ, Ðöŵñ, Éñţéŕ öŕ Šþåçé öñé ţŵö]</translation>
    </message>
    <message>
        <source>move over the items, choose one</source>
        <translation>[ɱöṽé öṽéŕ ţĥé îţéɱš, çĥööšé öñé öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>[Éšçåþé öñé]</translation>
    </message>
    <message>
        <source>close it; the keys go back to the subject cards</source>
        <translation>[çļöšé îţ; ţĥé ķéýš ĝö ƀåçķ ţö ţĥé šûƀĵéçţ çåŕðš öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>[Ǫûîž öñé]</translation>
    </message>
    <message>
        <source>1–4</source>
        <translation>[1–4]</translation>
    </message>
    <message>
        <source>choose the shown options, top to bottom</source>
        <translation>[çĥööšé ţĥé šĥöŵñ öþţîöñš, ţöþ ţö ƀöţţöɱ öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>5, 6</source>
        <translation>[5, 6]</translation>
    </message>
    <message>
        <source>choose the fifth or sixth option, in an imported set&apos;s question that has them</source>
        <translation>[çĥööšé ţĥé ƒîƒţĥ öŕ šîẋţĥ öþţîöñ, îñ åñ îɱþöŕţéð šéţ&apos;š ǫûéšţîöñ ţĥåţ ĥåš ţĥéɱ öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé]</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>[Éñţéŕ öŕ Šþåçé öñé]</translation>
    </message>
    <message>
        <source>the button under the options (Skip, Next, Finish, Try Again)</source>
        <translation>[ţĥé ƀûţţöñ ûñðéŕ ţĥé öþţîöñš (Šķîþ, Ñéẋţ, Ƒîñîšĥ, Ţŕý Åĝåîñ) öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>H</source>
        <translation>[Ĥ]</translation>
    </message>
    <message>
        <source>show the answer</source>
        <translation>[šĥöŵ ţĥé åñšŵéŕ öñé ţŵö]</translation>
    </message>
    <message>
        <source>leave the quiz (it is saved and resumes next time)</source>
        <translation>[ļéåṽé ţĥé ǫûîž (îţ îš šåṽéð åñð ŕéšûɱéš ñéẋţ ţîɱé) öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>[Þŕöĝŕéšš öñé]</translation>
    </message>
    <message>
        <source>F5, Escape</source>
        <translation>[Ƒ5, Éšçåþé öñé]</translation>
    </message>
    <message>
        <source>refresh, go back</source>
        <translation>[ŕéƒŕéšĥ, ĝö ƀåçķ öñé ţŵö]</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>[Šéţţîñĝš öñé]</translation>
    </message>
    <message>
        <source>Tab, Enter or Space</source>
        <translation>[Ţåƀ, Éñţéŕ öŕ Šþåçé öñé ţŵö]</translation>
    </message>
    <message>
        <source>go to a setting, change it</source>
        <translation>[ĝö ţö å šéţţîñĝ, çĥåñĝé îţ öñé ţŵö]</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>[Ļéƒţ, Ŕîĝĥţ öñé]</translation>
    </message>
    <message>
        <source>make the text smaller, larger</source>
        <translation>[ɱåķé ţĥé ţéẋţ šɱåļļéŕ, ļåŕĝéŕ öñé ţŵö]</translation>
    </message>
    <message>
        <source>go back</source>
        <translation>[ĝö ƀåçķ öñé]</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>[Ðîåļöĝš öñé]</translation>
    </message>
    <message>
        <source>go to a button, press it</source>
        <translation>[ĝö ţö å ƀûţţöñ, þŕéšš îţ öñé ţŵö]</translation>
    </message>
    <message>
        <source>close the dialog (the quiz&apos;s result excepted)</source>
        <translation>[çļöšé ţĥé ðîåļöĝ (ţĥé ǫûîž&apos;š ŕéšûļţ éẋçéþţéð) öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>Anywhere</source>
        <translation>[Åñýŵĥéŕé öñé]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>[Ƒ1]</translation>
    </message>
    <message>
        <source>show these keys</source>
        <translation>[šĥöŵ ţĥéšé ķéýš öñé ţŵö]</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>[Ķéýƀöåŕð Šĥöŕţçûţš öñé ţŵö]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>[%1: %2]</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>[Çļöšé öñé]</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Brevia</source>
        <translation>[Ɓŕéṽîå öñé]</translation>
    </message>
</context>
<context>
    <name>MostMissedModel</name>
    <message numerus="yes">
        <source>Missed %n time(s)</source>
        <translation>
            <numerusform>[Ṁîššéð öñçé öñé]</numerusform>
            <numerusform>[Ṁîššéð %n ţîɱéš öñé]</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>[%1, %2: %3]</translation>
    </message>
</context>
<context>
    <name>ProgressAttemptModel</name>
    <message>
        <source>%1 • %2</source>
        <translation>[%1 • %2]</translation>
    </message>
</context>
<context>
    <name>ProgressScreen</name>
    <message>
        <source>My Progress</source>
        <translation>[Ṁý Þŕöĝŕéšš öñé]</translation>
    </message>
    <message>
        <source>Progress data cleared successfully</source>
        <translation>[Þŕöĝŕéšš ðåţå çļéåŕéð šûççéššƒûļļý öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>[Ɓåçķ öñé]</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>[Éšçåþé öñé]</translation>
    </message>
    <message>
        <source>Clear Review History</source>
        <translation>[Çļéåŕ Ŕéṽîéŵ Ĥîšţöŕý öñé ţŵö]</translation>
    </message>
    <message>
        <source>Clear Progress Data</source>
        <translation>[Çļéåŕ Þŕöĝŕéšš Ðåţå öñé ţŵö]</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>[Öṽéŕåļļ Þŕöĝŕéšš öñé ţŵö]</translation>
    </message>
    <message>
        <source>Overall Progress %1</source>
        <translation>[Öṽéŕåļļ Þŕöĝŕéšš %1 öñé ţŵö]</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>[Çöûŕšéš öñé]</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>[Ĥöûŕš öñé]</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>[Šûƀĵéçţš öñé]</translation>
    </message>
    <message>
        <source>Recent Activity</source>
        <translation>[Ŕéçéñţ Åçţîṽîţý öñé ţŵö]</translation>
    </message>
    <message>
        <source>No quiz attempts yet. Complete some quizzes to see your progress!</source>
        <translation>[Ñö ǫûîž åţţéɱþţš ýéţ. Çöɱþļéţé šöɱé ǫûîžžéš ţö šéé ýöûŕ þŕöĝŕéšš! öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <translation>[%1, %2, %3, %4]</translation>
    </message>
    <message>
        <source>Review history cleared</source>
        <translation>[Ŕéṽîéŵ ĥîšţöŕý çļéåŕéð öñé ţŵö]</translation>
    </message>
    <message>
        <source>The review history could not be removed completely</source>
        <translation>[Ţĥé ŕéṽîéŵ ĥîšţöŕý çöûļð ñöţ ƀé ŕéɱöṽéð çöɱþļéţéļý öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all progress data? This action cannot be undone.</source>
        <translation>[Åŕé ýöû šûŕé ýöû ŵåñţ ţö çļéåŕ åļļ þŕöĝŕéšš ðåţå? Ţĥîš åçţîöñ çåññöţ ƀé ûñðöñé. öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çåñçéļ öñé]</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>[Çļéåŕ öñé]</translation>
    </message>
</context>
<context>
    <name>ProgressSpinner</name>
    <message>
        <source>Loading</source>
        <translation>[Ļöåðîñĝ öñé]</translation>
    </message>
</context>
<context>
    <name>ProgressStatItem</name>
    <message>
        <source>%1: %2</source>
        <translation>[%1: %2]</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QuestionSetListModel</name>
    <message numerus="yes">
        <source>%n Question(s)</source>
        <translation>
            <numerusform>[%n Ǫûéšţîöñ öñé]</numerusform>
            <numerusform>[%n Ǫûéšţîöñš öñé]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionSetStore</name>
    <message>
        <source>a set needs a title</source>
        <translation>[å šéţ ñééðš å ţîţļé öñé ţŵö]</translation>
    </message>
    <message>
        <source>a set titled &quot;%1&quot; exists already; choose another title</source>
        <translation>[å šéţ ţîţļéð &quot;%1&quot; éẋîšţš åļŕéåðý; çĥööšé åñöţĥéŕ ţîţļé öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>there is no folder to keep question sets in</source>
        <translation>[ţĥéŕé îš ñö ƒöļðéŕ ţö ķééþ ǫûéšţîöñ šéţš îñ öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>the set has no questions</source>
        <translation>[ţĥé šéţ ĥåš ñö ǫûéšţîöñš öñé ţŵö]</translation>
    </message>
    <message>
        <source>Brevia keeps at most %1 question sets</source>
        <translation>[Ɓŕéṽîå ķééþš åţ ɱöšţ %1 ǫûéšţîöñ šéţš öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>no such set</source>
        <translation>[ñö šûçĥ šéţ öñé]</translation>
    </message>
    <message>
        <source>its file %1 cannot be read</source>
        <translation>[îţš ƒîļé %1 çåññöţ ƀé ŕéåð öñé ţŵö]</translation>
    </message>
</context>
<context>
    <name>QuestionSets</name>
    <message>
        <source>there is no set titled &quot;%1&quot;</source>
        <translation>[ţĥéŕé îš ñö šéţ ţîţļéð &quot;%1&quot; öñé ţŵö]</translation>
    </message>
</context>
<context>
    <name>QuizActionButton</name>
    <message>
        <source>Skip Question</source>
        <translation>[Šķîþ Ǫûéšţîöñ öñé]</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>[Ţŕý Åĝåîñ öñé]</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>[Ƒîñîšĥ öñé]</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>[Ñéẋţ Ǫûéšţîöñ öñé]</translation>
    </message>
</context>
<context>
    <name>QuizQuitDialog</name>
    <message>
        <source>Quit Quiz?</source>
        <translation>[Ǫûîţ Ǫûîž? öñé]</translation>
    </message>
    <message>
        <source>Are you sure you want to quit? Your progress will be lost.</source>
        <translation>[Åŕé ýöû šûŕé ýöû ŵåñţ ţö ǫûîţ? Ýöûŕ þŕöĝŕéšš ŵîļļ ƀé ļöšţ. öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>[Çåñçéļ öñé]</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>[Ǫûîţ öñé]</translation>
    </message>
</context>
<context>
    <name>QuizResultDialog</name>
    <message>
        <source>Quiz Completed!</source>
        <translation>[Ǫûîž Çöɱþļéţéð! öñé ţŵö]</translation>
    </message>
    <message>
        <source>Review Mistakes</source>
        <translation>[Ŕéṽîéŵ Ṁîšţåķéš öñé ţŵö]</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>[Ðöñé öñé]</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>[Ŕéţŕý öñé]</translation>
    </message>
</context>
<context>
    <name>QuizScreen</name>
    <message>
        <source>%1 Quiz</source>
        <translation>[%1 Ǫûîž öñé]</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>[Ɓåçķ öñé]</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>[Éšçåþé öñé]</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>[Šĥöŵ Åñšŵéŕ öñé]</translation>
    </message>
    <message>
        <source>H</source>
        <translation>[Ĥ]</translation>
    </message>
    <message>
        <source>Quit Quiz</source>
        <translation>[Ǫûîţ Ǫûîž öñé]</translation>
    </message>
    <message>
        <source>No questions available for this subject.</source>
        <translation>[Ñö ǫûéšţîöñš åṽåîļåƀļé ƒöŕ ţĥîš šûƀĵéçţ. öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>Quiz progress</source>
        <translation>[Ǫûîž þŕöĝŕéšš öñé]</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>[Ƒŕöɱ %1 öñé]</translation>
    </message>
    <message>
        <source>Explanation: %1</source>
        <translation>[Éẋþļåñåţîöñ: %1 öñé]</translation>
    </message>
</context>
<context>
    <name>QuizScreenState</name>
    <message>
        <source>Progress: %1%</source>
        <translation>[Þŕöĝŕéšš: %1% öñé]</translation>
    </message>
    <message>
        <source>Score: %1/%2</source>
        <translation>[Šçöŕé: %1/%2 öñé]</translation>
    </message>
    <message>
        <source>Correct! Well done!</source>
        <translation>[Çöŕŕéçţ! Ŵéļļ ðöñé! öñé ţŵö]</translation>
    </message>
    <message>
        <source>Wrong answer! Try again.</source>
        <translation>[Ŵŕöñĝ åñšŵéŕ! Ţŕý åĝåîñ. öñé ţŵö]</translation>
    </message>
</context>
<context>
    <name>ReviewDueBanner</name>
    <message>
        <source>Start Review</source>
        <translation>[Šţåŕţ Ŕéṽîéŵ öñé]</translation>
    </message>
    <message>
        <source>Enter or Space</source>
        <translation>[Éñţéŕ öŕ Šþåçé öñé]</translation>
    </message>
</context>
<context>
    <name>ReviewFiguresModel</name>
    <message>
        <source>%1 known · %2 learning · %3 due · %4 new</source>
        <translation>[%1 ķñöŵñ · %2 ļéåŕñîñĝ · %3 ðûé · %4 ñéŵ öñé ţŵö]</translation>
    </message>
    <message>
        <source>%1: %2 known, %3 learning, %4 due, %5 never answered</source>
        <translation>[%1: %2 ķñöŵñ, %3 ļéåŕñîñĝ, %4 ðûé, %5 ñéṽéŕ åñšŵéŕéð öñé ţŵö ţĥŕéé]</translation>
    </message>
</context>
<context>
    <name>ReviewProgressCard</name>
    <message>
        <source>What You Know</source>
        <translation>[Ŵĥåţ Ýöû Ķñöŵ öñé]</translation>
    </message>
    <message>
        <source>Known: you recall it with a chance of 90% or more today. Due: to review today. New: never answered.</source>
        <translation>[Ķñöŵñ: ýöû ŕéçåļļ îţ ŵîţĥ å çĥåñçé öƒ 90% öŕ ɱöŕé ţöðåý. Ðûé: ţö ŕéṽîéŵ ţöðåý. Ñéŵ: ñéṽéŕ åñšŵéŕéð. öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé šîẋ]</translation>
    </message>
    <message>
        <source>Most Missed</source>
        <translation>[Ṁöšţ Ṁîššéð öñé]</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>[%1 · %2]</translation>
    </message>
</context>
<context>
    <name>ReviewService</name>
    <message numerus="yes">
        <source>%n question(s) due for review</source>
        <translation>
            <numerusform>[%n ǫûéšţîöñ ðûé ƒöŕ ŕéṽîéŵ öñé ţŵö]</numerusform>
            <numerusform>[%n ǫûéšţîöñš ðûé ƒöŕ ŕéṽîéŵ öñé ţŵö]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>[Šéţţîñĝš öñé]</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>[Ɓåçķ öñé]</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>[Éšçåþé öñé]</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>[Ţĥéɱé öñé]</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>[Ļîĝĥţ öñé]</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>[Ðåŕķ öñé]</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>[Çöñţŕåšţ öñé]</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>[Ĥîĝĥ çöñţŕåšţ öñé]</translation>
    </message>
    <message>
        <source>Stronger colours: every text stands out from what is behind it.</source>
        <translation>[Šţŕöñĝéŕ çöļöûŕš: éṽéŕý ţéẋţ šţåñðš öûţ ƒŕöɱ ŵĥåţ îš ƀéĥîñð îţ. öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>[Ţéẋţ šîžé öñé]</translation>
    </message>
    <message>
        <source>From 100 % to 200 %. Left and Right change it.</source>
        <translation>[Ƒŕöɱ 100 % ţö 200 %. Ļéƒţ åñð Ŕîĝĥţ çĥåñĝé îţ. öñé ţŵö ţĥŕéé]</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>[Ṁöţîöñ öñé]</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>[Ŕéðûçé ɱöţîöñ öñé]</translation>
    </message>
    <message>
        <source>Screens change at once, without sliding or fading.</source>
        <translation>[Šçŕééñš çĥåñĝé åţ öñçé, ŵîţĥöûţ šļîðîñĝ öŕ ƒåðîñĝ. öñé ţŵö ţĥŕéé]</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>On because your desktop asks for reduced motion</source>
        <translation>[Öñ ƀéçåûšé ýöûŕ ðéšķţöþ åšķš ƒöŕ ŕéðûçéð ɱöţîöñ öñé ţŵö ţĥŕéé]</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Brevia</source>
        <translation>[Ɓŕéṽîå öñé]</translation>
    </message>
    <message>
        <source>Developed and Designed by %1</source>
        <translation>[Ðéṽéļöþéð åñð Ðéšîĝñéð ƀý %1 öñé ţŵö]</translation>
    </message>
</context>
<context>
    <name>SubjectCard</name>
    <message>
        <source>Start</source>
        <translation>[Šţåŕţ öñé]</translation>
    </message>
    <message>
        <source>%1. Arrow keys move between subjects; Enter or Space opens one.</source>
        <translation>[%1. Åŕŕöŵ ķéýš ɱöṽé ƀéţŵééñ šûƀĵéçţš; Éñţéŕ öŕ Šþåçé öþéñš öñé. öñé ţŵö ţĥŕéé ƒöûŕ]</translation>
    </message>
    <message>
        <source>More for %1</source>
        <translation>[Ṁöŕé ƒöŕ %1 öñé]</translation>
    </message>
    <message>
        <source>Menu key</source>
        <translation>[Ṁéñû ķéý öñé]</translation>
    </message>
</context>
<context>
    <name>UnsavedResultsDialog</name>
    <message>
        <source>Results Not Saved</source>
        <translation>[Ŕéšûļţš Ñöţ Šåṽéð öñé ţŵö]</translation>
    </message>
    <message>
        <source>Some results could not be saved: %1. If you close Brevia now, they are lost.</source>
        <translation>[Šöɱé ŕéšûļţš çöûļð ñöţ ƀé šåṽéð: %1. Îƒ ýöû çļöšé Ɓŕéṽîå ñöŵ, ţĥéý åŕé ļöšţ. öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé]</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>[Ţŕý Åĝåîñ öñé]</translation>
    </message>
    <message>
        <source>Keep Open</source>
        <translation>[Ķééþ Öþéñ öñé]</translation>
    </message>
    <message>
        <source>Close Anyway</source>
        <translation>[Çļöšé Åñýŵåý öñé]</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Results cannot be saved: %1. They are kept until Brevia closes and saved as soon as that works.</source>
        <translation>[Ŕéšûļţš çåññöţ ƀé šåṽéð: %1. Ţĥéý åŕé ķéþţ ûñţîļ Ɓŕéṽîå çļöšéš åñð šåṽéð åš šööñ åš ţĥåţ ŵöŕķš. öñé ţŵö ţĥŕéé ƒöûŕ ƒîṽé šîẋ]</translation>
    </message>
</context>
</TS>
