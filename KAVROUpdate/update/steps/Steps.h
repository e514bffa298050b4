// The version steps, each named after the version it starts from. A step makes its
// changes on the context's database inside the transaction the chain opened; the chain
// writes the version marks around it.
#pragma once

#include "UpdateChain.h"

namespace update {

// The step that starts at the version; null when it is not built.
StepFunction StepFor(const char* from);

namespace steps {

// 20030617 to 20050315
bool UpdateStep20030617(StepContext& c);
// Unlike the step from 20030617, this one asks which columns and tables are there before it
// changes them, so a database that has the slope columns already, or has no Regions table, can go
// through it too.
bool UpdateStep20050126(StepContext& c);
// 20050315 to 20050321
bool UpdateStep20050315(StepContext& c);
// 20050321 to 20050919
bool UpdateStep20050321(StepContext& c);
// A name tells the starting version alone. The version a step leads to is not part of the
// signature, and StepFor does not report it either.
bool UpdateStep20050407(StepContext& c);
bool UpdateStep20050420(StepContext& c);
bool UpdateStep20050816(StepContext& c);
// 20050919 to 20060510
bool UpdateStep20050919(StepContext& c);
// The ranges above the groups join up: the one before ends at 20050919, where this one begins. A
// step put between two groups has to keep them joined.
bool UpdateStep20050921(StepContext& c);
bool UpdateStep20060116(StepContext& c);
bool UpdateStep20060207(StepContext& c);
bool UpdateStep20060227(StepContext& c);
bool UpdateStep20060301(StepContext& c);
bool UpdateStep20060420(StepContext& c);
bool UpdateStep20060425(StepContext& c);
// 20060510 to 20061030
bool UpdateStep20060510(StepContext& c);
// The context comes by reference, and its db member is the database a step's statements go to. The
// steps in Steps2003to2005.cpp bind it to a local name first and leave the transaction to the
// chain.
bool UpdateStep20060523(StepContext& c);
bool UpdateStep20060630(StepContext& c);
bool UpdateStep20060731(StepContext& c);
bool UpdateStep20060815(StepContext& c);
bool UpdateStep20060828(StepContext& c);
// 20061030 to 20070110
bool UpdateStep20061030(StepContext& c);
// From here to 20070111 the versions follow one another day by day, so one wrong digit in a table
// row picks a neighbouring step instead of failing.
bool UpdateStep20070104(StepContext& c);
bool UpdateStep20070105(StepContext& c);
bool UpdateStep20070106(StepContext& c);
bool UpdateStep20070107(StepContext& c);
bool UpdateStep20070108(StepContext& c);
bool UpdateStep20070109(StepContext& c);
// 20070110 to 20070529
bool UpdateStep20070110(StepContext& c);
bool UpdateStep20070111(StepContext& c);
bool UpdateStep20070306(StepContext& c);
bool UpdateStep20070420(StepContext& c);
bool UpdateStep20070502(StepContext& c);
bool UpdateStep20070503(StepContext& c);
// 20070529 to 20070809
bool UpdateStep20070529(StepContext& c);
bool UpdateStep20070604(StepContext& c);
bool UpdateStep20070608(StepContext& c);
bool UpdateStep20070615(StepContext& c);
bool UpdateStep20070618(StepContext& c);
bool UpdateStep20070621(StepContext& c);
bool UpdateStep20070723(StepContext& c);
// 20070809 to 20071206
bool UpdateStep20070809(StepContext& c);
// The signature has to stay the one that StepFunction points to; a step with other parameters or
// another result could not be put in StepFor's table.
bool UpdateStep20070822(StepContext& c);
bool UpdateStep20070905(StepContext& c);
bool UpdateStep20071024(StepContext& c);
bool UpdateStep20071129(StepContext& c);
// 20071206 to 20080428
bool UpdateStep20071206(StepContext& c);
bool UpdateStep20071221(StepContext& c);
bool UpdateStep20080117(StepContext& c);
bool UpdateStep20080128(StepContext& c);
bool UpdateStep20080130(StepContext& c);
bool UpdateStep20080211(StepContext& c);
bool UpdateStep20080213(StepContext& c);
bool UpdateStep20080220(StepContext& c);
bool UpdateStep20080408(StepContext& c);
// 20080428 to 20080606
bool UpdateStep20080428(StepContext& c);
// 20080606 to 20080703
bool UpdateStep20080606(StepContext& c);
// StepFor finds a step through its row and not through its name. Renaming a function here
// therefore leaves the lookup key as it was, and changing the key does not touch the name.
bool UpdateStep20080627(StepContext& c);
bool UpdateStep20080702(StepContext& c);
// 20080703 to 20081119
bool UpdateStep20080703(StepContext& c);
bool UpdateStep20080731(StepContext& c);
bool UpdateStep20080915(StepContext& c);
// 20081119 to 20090605
bool UpdateStep20081119(StepContext& c);
bool UpdateStep20090206(StepContext& c);
bool UpdateStep20090213(StepContext& c);
bool UpdateStep20090519(StepContext& c);
bool UpdateStep20090603(StepContext& c);
// 20090605 to 20091115
bool UpdateStep20090605(StepContext& c);
bool UpdateStep20090619(StepContext& c);
bool UpdateStep20090624(StepContext& c);
bool UpdateStep20090626(StepContext& c);
bool UpdateStep20090706(StepContext& c);
bool UpdateStep20090707(StepContext& c);
bool UpdateStep20090709(StepContext& c);
bool UpdateStep20090712(StepContext& c);
bool UpdateStep20090924(StepContext& c);
bool UpdateStep20090929(StepContext& c);
bool UpdateStep20091110(StepContext& c);
// 20091115 to 20091127
bool UpdateStep20091115(StepContext& c);
// 20091127 to 20100616
bool UpdateStep20091127(StepContext& c);
bool UpdateStep20100112(StepContext& c);
bool UpdateStep20100118(StepContext& c);
bool UpdateStep20100309(StepContext& c);
bool UpdateStep20100504(StepContext& c);
// 20100616 to 20110124
bool UpdateStep20100616(StepContext& c);
bool UpdateStep20100806(StepContext& c);
bool UpdateStep20100819(StepContext& c);
bool UpdateStep20101210(StepContext& c);
// 20110124 to 20110201
bool UpdateStep20110124(StepContext& c);
// 20110201 to 20120405
bool UpdateStep20110201(StepContext& c);
// The last row of StepFor's table is 20110124, so for this version and the later ones in this list
// StepFor gives null. A declaration alone does not make a step available through the lookup.
bool UpdateStep20110204(StepContext& c);
bool UpdateStep20110221(StepContext& c);
bool UpdateStep20110729(StepContext& c);
bool UpdateStep20111005(StepContext& c);
bool UpdateStep20111024(StepContext& c);
bool UpdateStep20120314(StepContext& c);
bool UpdateStep20120321(StepContext& c);
// 20120405 to 20130909
bool UpdateStep20120405(StepContext& c);
bool UpdateStep20120716(StepContext& c);
bool UpdateStep20121113(StepContext& c);
bool UpdateStep20121129(StepContext& c);
bool UpdateStep20130618(StepContext& c);
bool UpdateStep20130805(StepContext& c);
bool UpdateStep20130812(StepContext& c);
// 20130909 to 20161103
bool UpdateStep20130909(StepContext& c);
bool UpdateStep20151117(StepContext& c);
bool UpdateStep20160121(StepContext& c);
bool UpdateStep20160513(StepContext& c);
bool UpdateStep20160628(StepContext& c);
bool UpdateStep20160810(StepContext& c);
// 20161103 to 20200811
bool UpdateStep20161103(StepContext& c);
bool UpdateStep20170112(StepContext& c);
bool UpdateStep20170925(StepContext& c);
bool UpdateStep20171023(StepContext& c);
bool UpdateStep20171103(StepContext& c);
bool UpdateStep20171108(StepContext& c);
bool UpdateStep20171123(StepContext& c);
bool UpdateStep20180511(StepContext& c);
bool UpdateStep20180607(StepContext& c);
bool UpdateStep20180626(StepContext& c);
bool UpdateStep20181017(StepContext& c);
bool UpdateStep20191228(StepContext& c);
// A step added after this one needs three things that agree in their digits: the declaration here,
// a definition in update::steps and a row in StepFor's table.
bool UpdateStep20200110(StepContext& c);

} // namespace steps
} // namespace update
