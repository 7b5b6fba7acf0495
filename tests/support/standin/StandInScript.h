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
//   <sound path="/sounds/a.mp3" seconds="0.5" hz="440"/>        a tone, as a 16-bit WAV
//   <command name="user.PRS_XML" by="next">                    one reply per value of a
//     <reply value="0"><![CDATA[...]]></reply>                 request element; a reply
//     <reply><![CDATA[...]]></reply>                           without value answers the rest
//   </command>
//   <command name="user.CT_GTopics4Finished" per-page="5000"><![CDATA[...]]></command>
//                                    a list download paged: the reply's items so many to the
//                                    page the request's page asks for, nextpage 1 but the last
// </standin>
#include "StandIn.h"

class StandInScript {
public:
    // The default script is one fragment a subsystem in tools/script/ (NAME.xml), built into
    // cuotiben-standin and read from the source tree by the tests. Its fragments, in the
    // order the default loads them.
    static const QStringList &parts();
    // An empty file name loads the default script: every fragment.
    static bool load(StandIn &server, const QString &file, QString *error = nullptr);
    // Loads only the named fragments, on top of what the server has; false (and nothing
    // loaded) for a name that is not a fragment.
    static bool loadParts(StandIn &server, const QStringList &names, QString *error = nullptr);
    // The "lists" fragment with only the named problems in the pupil's list downloads: for a
    // suite that counts on exactly those, whatever the default's lists grow to.
    static bool loadLists(StandIn &server, const QStringList &problems, QString *error = nullptr);
    static bool loadText(StandIn &server, const QString &text, QString *error);
    static bool logTo(StandIn &server, const QString &file);
    static QByteArray picture(const QString &text, const QString &color, int width, int height);
    static QByteArray sound(double seconds, double hz);
};
