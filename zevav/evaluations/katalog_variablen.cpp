#include "zevav/evaluations/katalog_variablen.h"

#include <QObject>

CQString gib_variablen_schluessel(unsigned int variable) {
    switch (variable) {
    case 0: return QStringLiteral("evarn_seq");
    case 1: return QStringLiteral("evarn_evunummer");
    case 2: return QStringLiteral("evarn_jahr");
    case 3: return QStringLiteral("evarn_nennspannung");
    case 4: return QStringLiteral("evarn_spggruppe");
    case 5: return QStringLiteral("evarn_nummer");
    case 6: return QStringLiteral("evarn_netzart");
    case 7: return QStringLiteral("evarn_sternpunkt");
    case 8: return QStringLiteral("evarn_erdschluss");
    case 9: return QStringLiteral("evars_nummer");
    case 10: return QStringLiteral("evars_anlass");
    case 11: return QStringLiteral("evars_auswirk");
    case 12: return QStringLiteral("evars_feart");
    case 13: return QStringLiteral("evars_feort");
    case 14: return QStringLiteral("evarf_code");
    case 15: return QStringLiteral("evars_ausfallart");
    case 16: return QStringLiteral("evars_ausdauer");
    case 17: return QStringLiteral("evars_fenum");
    case 18: return QStringLiteral("evarf_fenum");
    case 19: return QStringLiteral("evarz_betyp");
    case 20: return QStringLiteral("evarv_statid");
    case 21: return QStringLiteral("evard_threshold");
    case 22: return QStringLiteral("evara_nummer");
    case 23: return QStringLiteral("evard_area");
    case 24: return QStringLiteral("evard_egebiet");
    case 25: return QStringLiteral("evard_gemeinde");
    case 26: return QStringLiteral("evars_twoche");
    case 27: return QStringLiteral("evars_tmonat");
    case 28: return QStringLiteral("evars_tquartal");
    case 29: return QStringLiteral("evars_thalbjahr");
    case 30: return QStringLiteral("evarn_ecg");
    case 31: return QStringLiteral("evarn_bnetza");
    case 32: return QStringLiteral("evars_anlass_ecg");
    case 33: return QStringLiteral("evars_anlass_bna");
    case 34: return QStringLiteral("evarx_nummer");
    case 35: return QStringLiteral("evars_baujahr");
    case 36: return QStringLiteral("evarn_BNA_NetzNr");
    case 37: return QStringLiteral("evarn_regionkey");
    case 38: return QStringLiteral("evarn_standortkey");
    case 39: return QStringLiteral("evars_ttag");
    case 40: return QStringLiteral("evarn_region");
    case 41: return QStringLiteral("evarn_standort");
    default: return QStringLiteral("?var");
    }
}

unsigned int gib_variable_zum_schluessel(const CQString& schluessel) {
    return katalog_suche_schluessel(schluessel, VARIABLEN_ANZAHL, gib_variablen_schluessel);
}

CQString gib_variablen_text(unsigned int variable) {
    switch (variable) {
    case 0: return QObject::tr("SEQ");
    case 1: return QObject::tr("Netzbetreiber");
    case 2: return QObject::tr("Jahr");
    case 3: return QObject::tr("Spannungsebene");
    case 4: return QObject::tr("Spannungsgruppe");
    case 5: return QObject::tr("Netz-\nNummer");
    case 6: return QObject::tr("Netzart");
    case 7: return QObject::tr("Sternpunktbehandlung");
    case 8: return QObject::tr("Erdschlusserfassung");
    case 9: return QObject::tr("HSL-\nNummer");
    case 10: return QObject::tr("Störungsanlass");
    case 11: return QObject::tr("Störungsauswirkung");
    case 12: return QObject::tr("Fehlerart");
    case 13: return QObject::tr("Fehlerort");
    case 14: return QObject::tr("FE Code");
    case 15: return QObject::tr("Ausfallart");
    case 16: return QObject::tr("Ausdauer");
    case 17: return QObject::tr("Nr. FE");
    case 18: return QObject::tr("Nr. FE");
    case 19: return QObject::tr("Betriebsmittel");
    case 20: return QObject::tr("TP SAP-PM");
    case 21: return QObject::tr("Threshold\nduration");
    case 22: return QObject::tr("Schaden-\nNummer");
    case 23: return QObject::tr("Service\narea");
    case 24: return QObject::tr("E-Gebiet");
    case 25: return QObject::tr("Gemeinde");
    case 26: return QObject::tr("Woche");
    case 27: return QObject::tr("Monat");
    case 28: return QObject::tr("Quartal");
    case 29: return QObject::tr("Halbjahr");
    case 30: return QObject::tr("Strukturdatum");
    case 31: return QObject::tr("BNA BNR-NNR");
    case 32: return QObject::tr("Störungsanlass VUV");
    case 33: return QObject::tr("Störungsanlass BNetzA");
    case 34: return QObject::tr("Nummer");
    case 35: return QObject::tr("Baujahr");
    case 36: return QObject::tr("BNA Netz-\nNummer");
    case 37: return QObject::tr("Kennung\nRegion");
    case 38: return QObject::tr("Kennung\nStandort");
    case 39: return QObject::tr("Tag");
    case 40: return QObject::tr("Region");
    case 41: return QObject::tr("Standort");
    default: return QStringLiteral("?var");
    }
}

CQString gib_variablen_text_einzeilig(unsigned int variable) {
    QString text = gib_variablen_text(variable);
    text.remove(QLatin1Char('\n'));
    return text;
}

int gib_variablen_genauigkeit(unsigned int variable) {
    switch (variable) {
    case 2:   // year
    case 26:  // week
    case 28:  // quarter
    case 29:  // half-year
    case 34:  // number
    case 39:  // day
        return 0;
    default:
        return -1;
    }
}
