// The fault element "Stoerung" of the exchange XML, written in one pass by
// CStoerung::schreibe_stoerung_xml: the frame decides form, anonymising and
// skip rules and calls the section writers below in the element order.
// Every section writes through the current XML writer
// (CXmlSchreiber::gib_aktuellen) and reads the fault only.
#pragma once

class CStoerung;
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
};

// ---- head, onset, cause and closing fault-level elements ----
void schreibe_stoerung_kopf(SStoerungXml& x);
void schreibe_stoerung_eintritt(SStoerungXml& x);
void schreibe_stoerung_abschluss(SStoerungXml& x);
// ---- fault locations and interruption sums ----
void schreibe_stoerung_fehlerorte(SStoerungXml& x);
void schreibe_stoerung_vu_summen(SStoerungXml& x);
// ---- customer location blocks, stages, stations and transformers,
// interruption values of the FNN/VDN form ----
void schreibe_stoerung_kunden_fehlerorte(SStoerungXml& x);
void schreibe_stoerung_versorgungsstufen(SStoerungXml& x);
void schreibe_stoerung_stationen(SStoerungXml& x);
void schreibe_stoerung_unterbrechungswerte(SStoerungXml& x);
