// Core string class with placeholders "%0".."%9", and the free text helpers.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/ebool.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class CString : public CBasis {
public:
    ORV_KLASSE

    CString();
    CString(const std::string& text);
    CString(const char* text);
    CString(const CString& other);
    CString(CString&& other) noexcept;
    ~CString() override;

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const std::string& text);
    CString& operator=(const char* text);
    CString& operator=(char zeichen);
    CString& operator+=(const CString& other);

    int laenge() const;
    const char* c_str() const;
    std::string& std_string();
    const std::string& std_string() const;
    std::string als_std_string() const;
    // Range-checked; std::out_of_range at or beyond the end.
    char operator[](int i) const;

    bool operator==(const CString& other) const;
    bool operator==(const char* text) const;
    bool operator!=(const CString& other) const { return !(*this == other); }
    bool operator<(const CString& other) const;

    // anzahl characters from pos; anzahl 0: to the end.
    CString teilstring(int pos, int anzahl) const;
    // The anzahl characters that end at pos; anzahl 0: from the start to pos.
    CString teilstring_bis(int pos, int anzahl) const;
    CString ohne_blanks_rechts() const;
    CString ohne_blanks_links() const;
    CString einfache_blanks() const;

    // Fills the first placeholder with the lowest digit; without one a
    // warning is reported and the text stays. Each returns *this.
    CString& arg(const CString& text);
    // 1 gives the translated "Ja", 0 "Nein", any other value "".
    CString& arg(const EBool& wert);
    // Not supported: raises a programming error.
    CString& arg(char zeichen);
    // Number forms, formatted by itoa.
    CString& arg(const int& zahl, const int& breite = 0);
    CString& arg(const unsigned int& zahl, const int& breite = 0);
    CString& arg(const long& zahl, const int& breite = 0);
    CString& arg(const unsigned long& zahl, const int& breite = 0);
    CString& arg(const long long& zahl, const int& breite = 0);
    CString& arg(const unsigned long long& zahl, const int& breite = 0);
    CString& arg(const double& zahl, const int& breite = 0,
                 const int& nachkommastellen = -1, const int& art = 0);

private:
    std::string ftext;
};

CString operator+(const CString& a, const CString& b);
std::ostream& operator<<(std::ostream& os, const CString& text);
// Reads one whole line; the line end is consumed, not stored.
std::istream& operator>>(std::istream& is, CString& text);

// Free text helpers (8-bit std::string).
std::string trimme(const std::string& text, const bool& links, const bool& rechts,
                   const char& fuellzeichen);
std::string in_grossbuchstaben(const std::string& text);
std::string in_kleinbuchstaben(const std::string& text);
// 0 when equal ignoring case.
int vergleiche_ohne_gross_klein(const std::string& a, const std::string& b);
// Mind the argument orders.
bool beginnt_mit(const std::string& anfang, const std::string& text);
bool beginnt_mit(const char* text, const char* anfang);
std::string ersetze_alle(const std::string& text, const std::string& such,
                         const std::string& ersatz);
std::string ersetze_zeilenumbrueche(const std::string& text, const std::string& fuer_cr,
                                    const std::string& fuer_lf,
                                    const std::string& fuer_crlf,
                                    const std::string& fuer_lfcr);
std::string ersetze_umlaute(const std::string& text);
std::string normiere_zeichen(const std::string& text, const bool& rechts_kuerzen);
std::string maskiere_sonderzeichen(const std::string& text, const int& max_laenge);
bool sammle_sonderzeichen(const std::string& text, std::string& gefunden);
void haenge_an(std::string& zeile, const std::string& text, const int& breite);
void haenge_an(std::string& zeile, const char& zeichen, const int& breite);
