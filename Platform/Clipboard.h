#pragma once
// The system clipboard's text. The real backend is the platform's clipboard; TestClipboard
// keeps the text in memory and can refuse to give it (a clipboard that another app holds).
#include "Platform/Backend.h"

#include <QString>

namespace Platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0; // "" when there is none or it holds no text
    virtual void setText(const QString &text) = 0;

    static Clipboard &current() { return Backend<Clipboard>::current(); }
    static void setForTests(std::unique_ptr<Clipboard> backend) { Backend<Clipboard>::setForTests(std::move(backend)); }
    static std::unique_ptr<Clipboard> makeReal();
};

class TestClipboard : public Clipboard {
public:
    QString str_Text;
    bool boo_Refuse = false; // reads give nothing, writes are lost

    QString text() const override;
    void setText(const QString &text) override;
    static TestClipboard *install() { return Backend<Clipboard>::install<TestClipboard>(); }
};

} // namespace Platform
