// The evidence of a judgement in one line of words, as a clearance opinion states it.
#pragma once

#include <string>

namespace engine {

struct Evidence;

// Which units differ, where they stand and how, and how many units the names
// have, code page 932: 第3音(語中)の1音のみ相違(母音共通: ｼ/ﾋ)、全5音;
// 第1音(語頭)・第4音(語尾)の2音が相違(清濁の差: ｶ/ｶﾞ、撥音の有無: ﾝ/0)、全4音;
// 第3音(語中)と第4音(語尾)の一音の入れ替わり(ｳｴ/ｴｳ)、全4音; 全3音とも同音.
// Latin names count 文字 in place of 音.
std::string SummariseEvidence(const Evidence& evidence);

}  // namespace engine
