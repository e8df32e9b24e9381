// The supply-interruption list of a gas fault: the container (column head
// and a scrolled column of stage rows, or the table of all stages), the list
// mode that fills it and carries out the requests of the head page and the
// rows, and one list entry per row. Every edit goes straight into the
// fault's stages.
#pragma once

#include "foundation/widgets/czeitvdn.h"
#include "sektor/csektorunterbrechcontainer.h"

#include <QObject>

#include <utility>
#include <vector>

class CGasStoerung;
class CGasStoerungErfassungWidget;
class CGasUnterbrechungModus;
class CGasVUListe;
class CGasVersorgungsstufen;
class CUnterbr_widget;
class CUnterbritem_widget;
class CUnterbrkopf_widget;
class QGridLayout;

// "/Privat/Anzahl VU in Liste": the number of stages from which the list is
// a table.
unsigned gib_anzahl_vu_in_liste();

class CGasUnterbrechContainerWidget : public CSektorUnterbrechContainer {
    Q_OBJECT
public:
    // Table mode when the fault has at least gib_anzahl_vu_in_liste stages,
    // rows are not forced and a table is available.
    CGasUnterbrechContainerWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags,
                                  CGasStoerung* astoerung, const bool* zeilen_erzwingen);

    void setze_kopf(QWidget* akopf) { setze_kopfwidget(akopf); }
    QWidget* gib_kopf() const { return gib_kopfwidget(); }
    // Null throws std::bad_alloc. The mode is not owned.
    void setze_modus(CGasUnterbrechungModus* amodus);
    CGasUnterbrechungModus* gib_modus() const { return fmodus; }
    virtual void setze_schreibgeschuetzt(bool bwrite);

protected slots:
    virtual void languageChange();

private:
    CGasStoerung* fstoerung = nullptr;
    CGasUnterbrechungModus* fmodus = nullptr;
};

// Ties a stage to its row.
class CGasUnterbrechungItem {
public:
    explicit CGasUnterbrechungItem(CGasVersorgungsstufen* astufe) : fstufe(astufe) {}
    virtual ~CGasUnterbrechungItem() = default;
    virtual QWidget* gib_widget() { return nullptr; }
    virtual void ohne_wirkung(int) {}
    virtual void setze_nummer(unsigned) {}
    virtual void setze_schreibgeschuetzt(bool) {}
    CGasVersorgungsstufen* gib_versorgungsstufe() const { return fstufe; }

protected:
    CGasVersorgungsstufen* fstufe = nullptr;
};

class CGasUnterbrechungItemStd : public CGasUnterbrechungItem {
public:
    CGasUnterbrechungItemStd(CUnterbritem_widget* azeile, CGasVersorgungsstufen* astufe)
        : CGasUnterbrechungItem(astufe), fzeile(azeile)
    {
    }
    QWidget* gib_widget() override;
    void setze_nummer(unsigned nummer) override;
    void setze_schreibgeschuetzt(bool bwrite) override;
    CUnterbritem_widget* gib_zeile() const { return fzeile; }
    // The stage's begin or end, then the row re-reads.
    void setze_beginn(const CZeitVDN& zeit);
    void setze_ende(const CZeitVDN& zeit);

private:
    CUnterbritem_widget* fzeile = nullptr;
};

class CGasUnterbrechungModus : public QObject {
    Q_OBJECT
public:
    CGasUnterbrechungModus(QGridLayout* alayout, QWidget* aseite, CGasUnterbrechContainerWidget* acontainer);
    ~CGasUnterbrechungModus() override;

    void setze_erfassungswidget(CGasStoerungErfassungWidget* aform) { ferfassung = aform; }
    CGasStoerungErfassungWidget* gib_erfassungswidget() const { return ferfassung; }
    bool ist_tabellenmodus() const;
    CGasVUListe* gib_vu_liste() const { return fliste; }
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    CGasUnterbrechContainerWidget* gib_container() const { return fcontainer; }
    CUnterbrkopf_widget* gib_spaltenkopf() const { return fkopf; }

    virtual int gib_anzahl() const { return static_cast<int>(fitems.size()); }
    virtual CGasUnterbrechungItem* gib_item(int index) const;
    // Begin and end of the stage before astufe when that one has customer
    // group 1, else two invalid times.
    std::pair<CZeitVDN, CZeitVDN> gib_vorgaenger_zeitraum(const CGasVersorgungsstufen* astufe) const;

signals:
    void schliesse_widget_signal();

public slots:
    virtual void setze_schreibgeschuetzt(bool bwrite);
    virtual void entferne_item_slot(CGasUnterbrechungItem* aitem);
    virtual void LoescheAlleVU_slot() {}
    virtual void neue_unterbrechung_slot() {}
    virtual void neue_unterbrechung_kunden_slot() {}
    virtual void setze_stoerung(CGasStoerung* astoerung, CGasVersorgungsstufen* avustufe = nullptr,
                                QWidget* astoeerf = nullptr) = 0;
    virtual void wert_geandert_slot();
    virtual void refreshVersorgung_slot();
    void vu_liste_refresh();

protected:
    CGasStoerung* fstoerung = nullptr;
    QWidget* fstoeerf = nullptr;
    CGasUnterbrechContainerWidget* fcontainer = nullptr;
    std::vector<CGasUnterbrechungItem*> fitems;
    QGridLayout* flayout = nullptr;
    QWidget* fseite = nullptr;
    CGasVUListe* fliste = nullptr;
    CGasStoerungErfassungWidget* ferfassung = nullptr;
    CUnterbrkopf_widget* fkopf = nullptr;
};

class CGasUnterbrechungModusStd : public CGasUnterbrechungModus {
    Q_OBJECT
public:
    using CGasUnterbrechungModus::CGasUnterbrechungModus;
    ~CGasUnterbrechungModusStd() override;

    int gib_anzahl() const override { return static_cast<int>(fzeilen.size()); }
    CGasUnterbrechungItem* gib_item(int index) const override;
    CUnterbr_widget* gib_kopfseite() const { return fkopfseite; }
    void nummeriere_zeilen();

public slots:
    void setze_stoerung(CGasStoerung* astoerung, CGasVersorgungsstufen* avustufe = nullptr,
                        QWidget* astoeerf = nullptr) override;
    void entferne_item_slot(CGasUnterbrechungItemStd* aitem);
    void neue_unterbrechung_slot() override;
    void neue_unterbrechung_kunden_slot() override;
    void refreshVersorgung_slot() override;
    void wert_geandert_slot() override;
    void LoescheAlleVU_slot() override;
    void setze_schreibgeschuetzt(bool bwrite) override;

private:
    CUnterbritem_widget* fuege_zeile_hinzu(CGasVersorgungsstufen* astufe, const char* name, bool aneu);
    void schliesse_zeilen();
    // Row or dialog for a stage just added.
    void zeige_neue_stufe(CGasVersorgungsstufen* astufe);

    CUnterbr_widget* fkopfseite = nullptr;
    std::vector<CGasUnterbrechungItemStd*> fzeilen;
};
