// Label that carries a name text.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QLabel>

class CQLabel : public QLabel {
    Q_OBJECT
public:
    // Empty name text.
    CQLabel(const QString& text, QWidget* eltern);
    // Empty label; the name is also its object name.
    CQLabel(QWidget* eltern, const CQString& name);
    ~CQLabel() override;

    CQString fname;
};
