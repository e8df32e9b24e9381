/*
 * Sends written text two ways at once: into fpuffer as a new piece and straight into the attached
 * streams. The string overloads funnel into the std::string operator, while characters, numbers
 * and vectors do both steps themselves. An object written through its pointer is the exception,
 * because its ausgabe() goes to the streams alone. Since the pieces stay until loesche_puffer, the
 * buffered text can be replayed later with schreibe_puffer, even if no stream was attached during
 * writing.
 */
#include "foundation/core/io/costream.h"

#include <algorithm>
#include <ostream>

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/meldung.h"

ORV_KLASSE_DEF(COStream, CObjekt)

COStream::COStream() = default;

// The pointer is dereferenced by later writes, so the stream must outlive its attachment.
COStream::COStream(std::ostream* stream) { fstreams.push_back(stream); }

// The buffer is duplicated but the stream pointers are shared: afterwards both objects write to
// the same streams while their buffers grow apart.
COStream::COStream(const COStream& quelle) : CObjekt(quelle), fpuffer(quelle.fpuffer), fstreams(quelle.fstreams) {}

COStream& COStream::operator=(const COStream& quelle) {
    fpuffer = quelle.fpuffer;
    fstreams = quelle.fstreams;
    return *this;
}

COStream::~COStream() = default;

void COStream::ausgabe(std::ostream&) const {}

void COStream::ergaenze_stream(std::ostream* stream) {
    // A stream listed twice would receive each text twice. Because entries stay unique here,
    // loesche_stream can stop after erasing one.
    if (std::find(fstreams.begin(), fstreams.end(), stream) != fstreams.end()) {
        meldung(E_WARNUNG, COStream::klassen_id(), "ergaenze_stream",
                uebersetze(CString("Ausgabestream existiert bereits"), CObjekt::klassen_id()).als_std_string(), 0);
        return;
    }
    fstreams.push_back(stream);
}

void COStream::loesche_stream(std::ostream* stream) {
    auto it = std::find(fstreams.begin(), fstreams.end(), stream);
    if (it == fstreams.end()) {
        meldung(E_WARNUNG, COStream::klassen_id(), "loesche_stream",
                uebersetze(CString("Zu loeschender Stream existiert nicht"), CObjekt::klassen_id()).als_std_string(),
                0);
        return;
    }
    fstreams.erase(it);
}

void COStream::schreibe_in_streams(const std::string& text) {
    for (std::ostream* s : fstreams) *s << text;
}

COStream& COStream::operator<<(const std::string& text) {
    fpuffer.push_back(text);
    schreibe_in_streams(text);
    return *this;
}

// Null counts as an empty text and still adds an empty piece to the buffer.
COStream& COStream::operator<<(const char* text) { return *this << std::string(text ? text : ""); }

// The cast picks the const char* overload; without it the operator would call itself endlessly.
COStream& COStream::operator<<(char* text) { return *this << static_cast<const char*>(text); }

COStream& COStream::operator<<(const std::vector<std::string>& texte) {
    fpuffer.insert(fpuffer.end(), texte.begin(), texte.end());
    // Each stream gets the complete list, without separators, before the next stream starts.
    for (std::ostream* s : fstreams)
        for (const std::string& t : texte) *s << t;
    return *this;
}

COStream& COStream::operator<<(char zeichen) {
    fpuffer.emplace_back(1, zeichen);
    for (std::ostream* s : fstreams) *s << zeichen;
    return *this;
}

COStream& COStream::operator<<(int wert) {
    fpuffer.push_back(itoa(wert, 0));
    for (std::ostream* s : fstreams) *s << wert;
    return *this;
}

COStream& COStream::operator<<(unsigned int wert) {
    fpuffer.push_back(itoa(wert, 0));
    for (std::ostream* s : fstreams) *s << wert;
    return *this;
}

COStream& COStream::operator<<(double wert) {
    fpuffer.push_back(itoa(wert, 0, -1, 0));
    // Stream settings apply here, so 1234567.0 appears as 1.23457e+06 in a stream with default
    // precision, whatever itoa put into the buffer.
    for (std::ostream* s : fstreams) *s << wert;
    return *this;
}

// Lets "os << endl" work: the function arrives as a pointer and is called with this stream.
COStream& COStream::operator<<(Manipulator manipulator) { return manipulator(*this); }

void COStream::schreibe_objekt(const CObjekt* objekt) {
    for (std::ostream* s : fstreams) {
        if (objekt)
            objekt->ausgabe(*s);
        else
            *s << "(NULL)";
    }
}

void COStream::schreibe_puffer(std::ostream& os) const {
    for (const std::string& t : fpuffer) os << t;
}

std::vector<std::string>& COStream::gib_puffer() { return fpuffer; }
const std::vector<std::string>& COStream::gib_puffer() const { return fpuffer; }

void COStream::loesche_puffer() { fpuffer.clear(); }

COStream& endl(COStream& os) {
    os.fpuffer.emplace_back("\n");
    for (std::ostream* s : os.fstreams) *s << std::endl;
    return os;
}

COStream& flush(COStream& os) {
    for (std::ostream* s : os.fstreams) s->flush();
    return os;
}

COStream& operator<<(COStream& os, const CString& text) { return os << text.std_string(); }

COStream& operator<<(COStream& os, const CObjekt* objekt) {
    // The text goes through the const char* overload, so unlike an object's output it also reaches
    // the buffer.
    if (!objekt) return os << "(NULL)";
    os.schreibe_objekt(objekt);
    return os;
}

COStream& operator<<(COStream& os, CObjekt* objekt) { return os << static_cast<const CObjekt*>(objekt); }
