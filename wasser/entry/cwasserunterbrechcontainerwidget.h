// The area below the summary block of a water fault's supply-interruption
// page: a header and a scrolled column of stage rows, or the stage table.
// Which of the two is decided once, when the container is built.
#pragma once

#include "sektor/csektorunterbrechcontainer.h"

class CWasserStoerung;
class CWasserUnterbrechungModus;
class CWasserUnterbrkopf_widget;

// "/Privat/Anzahl VU in Liste": from this number of stages on the page is a
// table.
unsigned gib_wasser_anzahl_vu_in_liste();

class CWasserUnterbrechContainerWidget : public CSektorUnterbrechContainer {
    Q_OBJECT
public:
    CWasserUnterbrechContainerWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags,
                                     CWasserStoerung* astoerung, bool aeinzeln);

    void setze_kopf(CWasserUnterbrkopf_widget* akopf);
    CWasserUnterbrkopf_widget* gib_kopf() const { return fkopf; }
    // Null throws std::bad_alloc; not owned.
    void setze_modus(CWasserUnterbrechungModus* amodus);
    CWasserUnterbrechungModus* gib_modus() const { return fmodus; }
    bool ist_listenmodus() const { return ist_tabellenmodus(); }
    QWidget* gib_innenwidget() const { return gib_zeilenbereich(); }
    // Row mode only; in table mode nothing happens.
    void fuege_zeile_hinzu(QWidget* azeile) { fuege_zeile_ein(azeile); }

    virtual void setze_schreibgeschuetzt(bool bwrite);

protected slots:
    virtual void languageChange();

private:
    CWasserUnterbrkopf_widget* fkopf = nullptr;
    CWasserStoerung* fstoerung = nullptr;
    CWasserUnterbrechungModus* fmodus = nullptr;
};
