#include "foundation/core/io/cinstream.h"

#include <algorithm>
#include <cstring>

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cergreader.h"
#include "foundation/steuer/cvariablebasis.h"

namespace {

[[noreturn]] void wert_unbekannt() {
    throw CFehler(E_EINGABEFEHLER, CFehler::klassen_id(), "CErgReader& operator<<(const CVariableBasis* avar)",
                  "Wert unbekannt.");
}

uint32_t als_u32(const unsigned char* b) {
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

}  // namespace

// ---------------------------------------------------------------------------

CInStream::CInStream() { CInStream::erzeuge_reader(); }

CInStream::~CInStream() {
    for (auto& eintrag : freader) delete eintrag.second;
    freader.clear();
}

void CInStream::erzeuge_reader() {
    if (!freader.empty()) return;
    freader[0] = new CErgReaderTempl<double>(this);
    freader[1] = new CErgReaderTempl<float>(this);
    freader[7] = new CErgReaderTempl<unsigned int>(this);
    freader[2] = new CErgReaderTempl<unsigned int>(this);
    freader[3] = new CErgReaderTempl<int>(this);
    freader[4] = new CErgReaderTempl<std::string>(this);
    freader[5] = new CErgReaderTempl<EBool>(this);
}

CErgReaderTemplBasis* CInStream::gib_reader(int typ) {
    auto it = freader.find(typ);
    if (it == freader.end()) wert_unbekannt();
    return it->second;
}

void CInStream::lese_feld(int typ, CErgFeldziel* ziel, const std::string& schluessel) {
    gib_reader(typ)->lese_feld(ziel, schluessel);
}

void CInStream::lese_feld(int typ, CErgFeldziel* ziel, const std::string& schluessel1,
                          const std::string& schluessel2) {
    gib_reader(typ)->lese_feld(ziel, schluessel1, schluessel2);
}

CVariableBeschr* CInStream::erzeuge_beschreibung(int typ, const std::string& name, const std::string& hilfetext,
                                                 const std::string& einheitentext, KlassenId klasse,
                                                 const std::string& anzeigename) {
    return gib_reader(typ)->erzeuge_beschreibung(name, hilfetext, einheitentext, klasse, anzeigename);
}

// ---------------------------------------------------------------------------

CInStreamF::CInStreamF(const std::string& dateiname, bool binaer) : fbinaer(binaer) {
    fdatei = std::fopen(dateiname.c_str(), binaer ? "rb" : "r");
}

CInStreamF::~CInStreamF() {
    if (fdatei) std::fclose(fdatei);
    fdatei = nullptr;
}

bool CInStreamF::ist_offen() const { return fdatei != nullptr; }

void CInStreamF::pruefe_binaer(const char* signatur) const {
    if (fbinaer) return;
    throw CFehler(E_EINGABEFEHLER, CFehler::klassen_id(), std::string("CInStreamF& CInStreamF::") + signatur,
                  std::string(signatur) + " im Textmodus nicht implementiert");
}

bool CInStreamF::lese_bytes(unsigned char* ziel, size_t anzahl) {
    if (!fdatei) return false;
    return std::fread(ziel, 1, anzahl, fdatei) == anzahl;
}

int CInStreamF::lese_int() {
    pruefe_binaer("lese_int()");
    int wert = 0;
    *this >> wert;
    return wert;
}

unsigned int CInStreamF::lese_unsigned() {
    pruefe_binaer("lese_unsigned()");
    unsigned int wert = 0;
    *this >> wert;
    return wert;
}

bool CInStreamF::lese_bool() {
    pruefe_binaer("lese_bool()");
    bool wert = false;
    *this >> wert;
    return wert;
}

CInStream& CInStreamF::operator>>(std::string& wert) {
    pruefe_binaer("operator>>(std::string& )");
    wert.clear();
    unsigned char b[4];
    if (!lese_bytes(b, 4)) return *this;
    const uint32_t laenge = als_u32(b);
    // Read in pieces, so that a damaged length cannot make us reserve more
    // than the file holds.
    std::string text;
    char puffer[4096];
    while (text.size() < laenge) {
        const size_t stueck = std::min<size_t>(sizeof(puffer), laenge - text.size());
        const size_t gelesen = std::fread(puffer, 1, stueck, fdatei);
        text.append(puffer, gelesen);
        if (gelesen < stueck) break;
    }
    if (text.size() < laenge)
        throw CFehler(E_EINGABEFEHLER, CFehler::klassen_id(), "CInStreamF& CInStreamF::operator>>(std::string& )",
                      "Textlänge " + std::to_string(laenge) + " reicht über das Dateiende hinaus");
    wert.swap(text);
    return *this;
}

CInStream& CInStreamF::operator>>(CVariableBasis* variable) {
    gib_reader(variable->gib_werttyp())->lese_wert(variable);
    return *this;
}

CInStream& CInStreamF::operator>>(bool& wert) {
    pruefe_binaer("operator>>(bool& )");
    unsigned char b = 0;
    if (lese_bytes(&b, 1)) wert = b != 0;
    return *this;
}

CInStream& CInStreamF::operator>>(EBool& wert) {
    pruefe_binaer("operator>>(EBool& )");
    unsigned char b[4];
    if (lese_bytes(b, 4)) wert = static_cast<EBool>(static_cast<int32_t>(als_u32(b)));
    return *this;
}

CInStream& CInStreamF::operator>>(unsigned int& wert) {
    pruefe_binaer("operator>>(unsigned& )");
    unsigned char b[4];
    if (lese_bytes(b, 4)) wert = als_u32(b);
    return *this;
}

CInStream& CInStreamF::operator>>(float& wert) {
    pruefe_binaer("operator>>(float& )");
    unsigned char b[4];
    if (lese_bytes(b, 4)) {
        const uint32_t bits = als_u32(b);
        std::memcpy(&wert, &bits, sizeof(wert));
    }
    return *this;
}

CInStream& CInStreamF::operator>>(double& wert) {
    pruefe_binaer("operator>>(double& )");
    unsigned char b[8];
    if (lese_bytes(b, 8)) {
        const uint64_t bits = uint64_t(als_u32(b)) | (uint64_t(als_u32(b + 4)) << 32);
        std::memcpy(&wert, &bits, sizeof(wert));
    }
    return *this;
}

CInStream& CInStreamF::operator>>(unsigned long& wert) {
    pruefe_binaer("operator>>(long unsigned int& )");
    unsigned char b[4];
    if (lese_bytes(b, 4)) wert = als_u32(b);
    return *this;
}

CInStream& CInStreamF::operator>>(long& wert) {
    pruefe_binaer("operator>>(long int& )");
    unsigned char b[4];
    if (lese_bytes(b, 4)) wert = static_cast<int32_t>(als_u32(b));
    return *this;
}

CInStream& CInStreamF::operator>>(int& wert) {
    pruefe_binaer("operator>>(int& )");
    unsigned char b[4];
    if (lese_bytes(b, 4)) wert = static_cast<int32_t>(als_u32(b));
    return *this;
}

bool CInStreamF::ist_dateiende() { return !fdatei || std::feof(fdatei) != 0; }

void CInStreamF::lese_zeile(std::string& zeile) {
    zeile.clear();
    if (!fdatei || std::feof(fdatei)) return;
    for (;;) {
        const int c = std::fgetc(fdatei);
        if (c == EOF || c == '\n' || c == 0) break;
        if (c == '\r') continue;
        zeile.push_back(static_cast<char>(c));
    }
}
