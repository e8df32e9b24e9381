// General selection-list dialog: one row per entry, optionally with a tick
// box, and further columns of values; OK hands back the entries.
#pragma once

#include "foundation/widgets/cdialog.h"

#include <QList>
#include <QPair>
#include <QStringList>

class QPushButton;
class QTableWidget;

class CAwAuswahltable : public CDialog {
    Q_OBJECT
public:
    using Eintrag = QPair<bool, QString>;  // (ticked, text)

    // The name becomes the object name of buttonHelp; the number is not used.
    CAwAuswahltable(QWidget* parent, const CQString& name, int nicht_benutzt = 0,
                    Qt::WindowFlags fl = Qt::WindowFlags());
    ~CAwAuswahltable() override;

    void setze_eintraege(const QList<Eintrag>& eintraege, bool ankreuzbar);
    // A further column: its heading and one value per entry.
    void fuege_spalte_an(const QString& kopf, const QStringList& werte);
    // The entries in row order with their current tick state.
    QList<Eintrag> gib_eintraege() const;

    QTableWidget* ftabelle = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* buttonHTML = nullptr;
    QPushButton* buttonOk = nullptr;
    QPushButton* buttonCancel = nullptr;
};
