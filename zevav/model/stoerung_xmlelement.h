// The fault element "Stoerung" of the exchange XML, written in one pass by
// CStoerung::schreibe_stoerung_xml: the frame decides form, anonymising and
// skip rules and calls the section writers below in the element order.
// Every section writes through the current XML writer
// (CXmlSchreiber::gib_aktuellen) and reads the fault only.
#pragma once

#include <memory>

class CGGDatensatzBasis;
class CStoerung;
class CVDNFehlerort;
class CXmlSchreiber;

struct SStoerungXml {
    SStoerungXml(const CStoerung& s, CXmlSchreiber& w, bool eigen, bool anonym, unsigned nr)
        : stoerung(s), schreiber(w), eigenformat(eigen), anonymisieren(anonym), laufnummer(nr)
    {
    }

    const CStoerung& stoerung;
    CXmlSchreiber& schreiber;
    // Own exchange format (true) or FNN/VDN form.
    const bool eigenformat;
    const bool anonymisieren;
    // Running number of the fault in the file (fault number when
    // anonymising).
    const unsigned laufnummer;

    // Set by the frame and the sections before the later ones run.
    // The network whose mother gives the number and nominal voltage of a
    // virtual network; null otherwise.
    std::shared_ptr<CGGDatensatzBasis> referenznetz;
    // The location whose "Fehlerort" is open while
    // schreibe_stoerung_kunden_fehlerorte runs.
    const CVDNFehlerort* fehlerort = nullptr;
    // The write-all state before the interruption part switched it on; the
    // frame restores it after the stage part.
    bool alle_werte_vorher = false;
};

// ---- head, onset, cause and closing fault-level elements ----
void schreibe_stoerung_kopf(SStoerungXml& x);
void schreibe_stoerung_eintritt(SStoerungXml& x);
void schreibe_stoerung_abschluss(SStoerungXml& x);
// ---- fault locations and interruption sums ----
// Calls schreibe_stoerung_kunden_fehlerorte at the end of every location.
void schreibe_stoerung_fehlerorte(SStoerungXml& x);
// Only for a fault with stages; false when the element ends after the
// Austrian transformer block (no stage part, no closing elements).
bool schreibe_stoerung_vu_summen(SStoerungXml& x);
// ---- customer location blocks, stages, stations and transformers,
// interruption values of the FNN/VDN form ----
// The frame calls versorgungsstufen (own format) or unterbrechungswerte
// (FNN/VDN form) for a fault with stages after the sums, then stationen
// (the closing elements of the fault) last.
void schreibe_stoerung_kunden_fehlerorte(SStoerungXml& x);
void schreibe_stoerung_versorgungsstufen(SStoerungXml& x);
void schreibe_stoerung_stationen(SStoerungXml& x);
void schreibe_stoerung_unterbrechungswerte(SStoerungXml& x);
