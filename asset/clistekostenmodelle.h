// The list of the stored cost models: the aging list's family (see
// clistealterungsmodelle.h) with the cost model's key (operator and model
// number), four columns and the cost model's editors.
#pragma once

#include "asset/clistealterungsmodelle.h"

// Supplies the base list with what is particular to cost models. The base drives the sequence and
// calls these overrides, which share the template model: the filter is built on it, the statement
// is made from its key and the rows pass through it. Both constructors end in the common set-up,
// which needs the template before the filter.
class CListeKostenModelle : public CListeModelle {
    Q_OBJECT
public:
    CListeKostenModelle(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* parent, const CQString& name);
    CListeKostenModelle(QDialog* dialog, const CQString& name, const CBasisMengeKey& schluessel);
    ~CListeKostenModelle() override;

    CFilterKostenModellWidget* gib_filter() const;
    CKostenModell* gib_vorlage() const { return fvorlage.get(); }
    CQString baue_anweisung(CSqlFelder& werte) const override;

protected:
    CBasisMengeObject& vorlage() const override;
    void lege_vorlage_an() override;
    CBasismengeFilter* erzeuge_filter() override;
    void setze_spalten() override;
    // Departs from the base default, which is true.
    bool spalte0_fest() const override { return false; }
    unsigned int tabelle() const override;
    bool pruefe_vorlage(CQString& fehler) override;
    bool lies_zeile(CSqlAbfrage& abfrage) override;
    void fuege_zeile_an() override;
    QString zugriffsfehler() const override;
    QString text_uebernehmen() const override;
    QString text_anzeigen() const override;
    QString text_bearbeiten() const override;
    QString text_neu() const override;
    QString text_loeschen(bool mehrere) const override;
    bool loesche_modell(int id, QString& meldung) override;
    void zeige_modell(int id) override;
    void bearbeite_modell(int id) override;
    void neues_modell(int id) override;
    void neues_modell_leer() override;
    void erweitere_schluessel(const CBasisMengeKey& aschluessel) override;
    void verbinde_csv() override;
    void nach_loeschen() override;
    void nach_liste() override;
    void nach_bearbeiten(int id) override;

private:
    // Owned by the list; gib_vorlage and vorlage lend it out, so their results must not outlive
    // the list. It is empty until lege_vorlage_an runs, and vorlage dereferences it without a
    // check.
    std::unique_ptr<CKostenModell> fvorlage;
};
