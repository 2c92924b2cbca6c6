// Reading a question file as Aiken: see fuzz_question_file.h.

#include "fuzz_question_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzQuestionFile(data, size, QStringLiteral("fuzz.aiken"));
    return 0;
}
