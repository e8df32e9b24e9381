// The cost model XML file: one model with its header and cost rows. The
// element names of the fields are the physical column names that the
// simulation database's description gives their identifiers; writer and
// reader take them from there the same way.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QByteArray>
#include <QString>

class CDBDatenstruktur;
class CKostenModell;

// Element names of the header, row and replacement fields.
struct CKostenXmlNamen {
    QString km_r_id, km_s_evunr, km_s_nummer, km_s_name, km_s_ersteller, km_v_erstelldatum,
        km_s_aktuellanwender, km_v_aktuelldatum;
    QString kd_r_id, kd_e_spggrp, kd_e_class, kd_e_subclass, kd_e_typ1, kd_e_typ2, kd_d_reparatur_schad,
        kd_d_reparatur_stoe, kd_d_erneuerung, kd_i_nutzungsdauer, kd_d_maxstrate, kd_d_anteilbudget,
        kd_d_umwegfaktor, kd_g_ersatz;

    // From the description; null: from the simulation database's own
    // (gib_asset_datenbank), empty names when there is none.
    static CKostenXmlNamen aus_beschreibung(const CDBDatenstruktur* beschreibung = nullptr);
    // Every name is known.
    bool ist_vollstaendig() const;
};

// What a file can make the reader do.
struct CKostenXmlGrenzen {
    // Bytes of the file.
    qint64 max_groesse = 64LL * 1024 * 1024;
    // Nesting depth of the elements; 0: the setting "/Allgemein/limit_xml_tiefe".
    int max_tiefe = 0;
    // Elements of the whole file.
    int max_elemente = 2000000;
    // "Kostenmodell" elements, each of which builds the rows anew.
    int max_modelle = 100;
};

// Reads a file's content into the model (lese_xml without the file):
// false, nothing changed, when it is no well-formed XML or passes a limit.
// Each "Kostenmodell" deletes the model's stored rows and builds its rows
// anew before it is read.
bool lese_kostenmodell_xml(CKostenModell& modell, const QByteArray& inhalt, const CKostenXmlNamen& namen,
                           const CKostenXmlGrenzen& grenzen = CKostenXmlGrenzen());

// The version suffix of the file ("Zel" + suffix in "Version").
extern const char* const KOSTENMODELL_XML_VERSION;
