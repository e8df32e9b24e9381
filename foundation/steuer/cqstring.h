// The program's Qt-based string class: a QString that takes part in the
// type protocol. 8-bit text crosses as UTF-8.
#pragma once

#include "foundation/steuer/cobjekt.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <string>

class CQString : public QString, public CObjekt {
public:
    ORV_KLASSE

    CQString();
    CQString(QChar zeichen);
    CQString(const QString& text);
    CQString(const QByteArray& bytes);
    CQString(const char* text);
    CQString(const std::string& text);
    CQString(const CQString& other);
    ~CQString() override;

    CQString& operator=(const CQString& other);

    // The text as UTF-8, no line end.
    void ausgabe(std::ostream& os) const override;

    // Results wrapped as CQString; the object stays unchanged.
    CQString mid(int pos, int n = -1) const;
    using QString::section;
    CQString section(QChar sep, int start, int end = -1,
                     QString::SectionFlags flags = QString::SectionDefault) const;
    CQString section_text(const QString& sep, int start, int end = -1,
                          QString::SectionFlags flags = QString::SectionDefault) const;
    CQString toLower() const;
    CQString toUpper() const;
    CQString trimmed() const;
    CQString simplified() const;
    // Removes from the object itself and returns a copy of the result.
    using QString::remove;
    CQString remove(int pos, int n);

    // Case flag: true = case-sensitive.
    using QString::contains;
    bool contains(const QString& text, bool gross_klein) const;
    using QString::startsWith;
    bool startsWith(const QString& text, bool gross_klein) const;
    int indexOf_zeichen(char zeichen, int von, bool gross_klein) const;
    int indexOf_text(const char* text, int von, bool gross_klein) const;
    int indexOf_string(const CQString& text, int von, bool gross_klein) const;

    // Case-sensitive; leere_behalten keeps empty parts.
    QStringList split_zeichen(QChar sep, bool leere_behalten) const;
    QStringList split_text(const QString& sep, bool leere_behalten) const;

    bool operator<(const CQString& other) const;

    // C format first, then the system locale; 0 with *ok false otherwise.
    double toDouble(bool* ok = nullptr) const;
    // C atoi of the Latin-1 form.
    unsigned int atoi() const;
    // True for "X", "x", "Ja", "ja", "J", "j", "1".
    bool ist_ja() const;
    // True when the text holds a run of exactly five digits.
    bool enthaelt_fuenf_ziffern() const;
    // Every ";" replaced by ",".
    CQString ersetze_semikolon() const;
    // Number text with the output decimal character; 99999999 gives "".
    static CQString formatiere_zahl(const double& wert, const unsigned int& nachkommastellen);
};

std::ostream& operator<<(std::ostream& os, const CQString& text);

// New zero-terminated UTF-16 text of an 8-bit text in the ANSI code page
// (Windows-1252); the caller releases it with delete[].
char16_t* ansi_zu_unicode(const char* text);

// The output decimal character: ".", "," or "s" (system locale). Unless roh,
// "s" is replaced by the system locale's decimal point.
QChar gib_ausgabe_dezimalzeichen(bool roh);
// The stored character itself (changed only by the console/environment code).
QChar& gespeichertes_ausgabe_dezimalzeichen();
