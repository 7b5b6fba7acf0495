#pragma once
// Loads a stand-in script file: canned command replies, upload replies, pages and
// generated pictures. In reply texts "{seq}" becomes a number that grows with each use and
// "{origin}" the stand-in's own address (scheme, host and port).
//
// <standin>
//   <command name="user.CT_GHP"><![CDATA[<user.CT_GHP><success>1</success>...</user.CT_GHP>]]></command>
//   <upload name="ct_uploadimgpyp.php"><![CDATA[...]]></upload>
//   <page path="/x.html" type="text/html"><![CDATA[...]]></page>
//   <picture path="/pictures/a.jpg" text="人教" color="#77B7D9" width="200" height="260"/>
// </standin>
#include "StandIn.h"

class StandInScript {
public:
    // An empty file name loads the built-in default script.
    static bool load(StandIn &server, const QString &file, QString *error);
    static bool loadText(StandIn &server, const QString &text, QString *error);
    static bool logTo(StandIn &server, const QString &file);
    static QByteArray picture(const QString &text, const QString &color, int width, int height);
};
