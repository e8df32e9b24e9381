// GUID creation and its text forms.
#pragma once

#include <cstdint>
#include <string>

// The 16-byte GUID record.
struct GUID {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    unsigned char Data4[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

// Fills guid with a new GUID; CFehler (programming error) when the generator
// fails.
void erzeuge_guid(GUID& guid);
// rpc_form: 8-4-4-4-12 lower-case digits with hyphens (36 characters);
// otherwise 32 upper-case digits without separators.
std::string guid_zu_string(const GUID& guid, const bool& rpc_form);
// A new GUID as "_" followed by the hyphenated form in upper case.
std::string erzeuge_guid();
