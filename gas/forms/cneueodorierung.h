// The new odorisation record dialog: editor, report year and operator of a
// record about to be created, new or as a copy; it proposes the
// sub-network number, checks it and hands the key back.
#pragma once

#include "gas/forms/cgasneuanlagedialog.h"
#include "gas/model/cgasschluessel.h"

class COdorierung;

class CNeueOdorierung : public CGasSchluesselDialog {
    Q_OBJECT
public:
    CNeueOdorierung(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CNeueOdorierung() override;

    bool ist_kopie() const { return fkopie; }

public slots:
    void setze_odorierung(COdorierung* aodorierung);
    void settings(CGasSchluessel m_key);
    void results(CGasSchluessel* m_key);
    int check();

private:
    void aktualisiere_vorschlag() override;
    CGasSchluessel bilde_schluessel() const;

    COdorierung* fquelle = nullptr;
    bool fkopie = false;
};
