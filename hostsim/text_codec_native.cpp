// Native lane: the stand-in's iconv conversions.
#include <standin.h>

#include <vector>

#include "hostsim/text_codec.h"

bool lane_cp932_to_utf8(const std::string &cp932, std::string *utf8) {
    std::vector<char> out(cp932.size() * 3 + 1);  // a byte becomes 3 at most
    int n = standin_cp932_to_utf8(cp932.c_str(), out.data(), out.size());
    if (n < 0) return false;
    utf8->assign(out.data(), (size_t)n);
    return true;
}

bool lane_utf8_to_cp932(const std::string &utf8, std::string *cp932) {
    std::vector<char> out(utf8.size() + 1);  // never longer than UTF-8
    int n = standin_utf8_to_cp932(utf8.c_str(), out.data(), out.size());
    if (n < 0) return false;
    cp932->assign(out.data(), (size_t)n);
    return true;
}
