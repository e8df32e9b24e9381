// The electricity data interface of the evaluations: network values by
// network-value identifier, fault and stage values by result-column
// identifier. The per-record forms read only the records handed in, so
// evaluation threads may call them at the same time; the forms on the
// current records are for the single-threaded callers (import, export).
// A field the interface does not serve, or a missing record, answers an
// invalid QVariant ("no value") and an empty text.
#pragma once

#include "zevav/model/cdateninterface.h"

#include <memory>

class CGGDatensatzBasis;

class COVSDatenInterface : public CDatenInterface {
public:
    COVSDatenInterface() = default;
    ~COVSDatenInterface() override;

    // Art 1: the supply-interruption stations are captured.
    bool unterstuetzt(int merkmal) override;

    // ---- network values (the current network record) ----
    QVariant gib_wert(int feld) override;
    CQString gib_text(int feld) override;
    // With a current network: a protocol entry of the network.
    void protokolliere(int art, const CQString& text, CObjekt* objekt) override;
    QVariant gib_netzwert(const CGGDatensatzBasis& netz, int feld) const override;

    // ---- fault values ----
    QVariant gib_stoerungswert(int feld) override;
    CQString gib_stoerungstext(int feld) override;
    void setze_stoerungswert(int feld, const QVariant& wert) override;
    void protokolliere_stoerung(int art, const CQString& text, CObjekt* objekt, const QVariant& daten) override;

    // ---- stage values (need the current fault too) ----
    QVariant gib_stufenwert(int feld) override;
    CQString gib_stufentext(int feld) override;
    void setze_stufenwert(int feld, const QVariant& wert) override;

    int gib_Dbid(CSt_base* stoerung) override;
    QVariant gib_einstellung(const CQString& schluessel) override;
    QVariant gib_settings_wert(const CQString& schluessel) override;
    CQString lese_vu_bei_bedarf(CSt_base* stoerung) override;

    // ---- per-record forms ----
    static QVariant gib_netzdatenwert(const CGGDatensatzBasis& netz, int feld);
    static QVariant gib_stoerungsdatenwert(const CSt_base& stoerung, int feld);
    static QVariant gib_stufendatenwert(const CSt_base& stoerung, const CVu_base& stufe, int feld);
    static void setze_stoerungsdatenwert(CSt_base& stoerung, int feld, const QVariant& wert);
    static void setze_stufendatenwert(const CSt_base& stoerung, CVu_base& stufe, int feld, const QVariant& wert);
    // Empty for an invalid or null value, else its text.
    static CQString als_text(const QVariant& wert);
};
