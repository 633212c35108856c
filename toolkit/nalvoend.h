/*
 * Declares the C entry points through which a host program opens a network, runs its hydraulics
 * and reads or changes nodes and links. The functions share a single open project, so ENopen must
 * succeed before the others are of use and ENclose ends the session. Objects are addressed by
 * numbers counted from one, which the index functions obtain from text identifiers. The int
 * returned is 0 on success and otherwise a warning or error code.
 */
#pragma once
// Hydraulic toolkit with the C interface, names, argument orders, parameter codes and error
// codes of the EPANET 2.2 programmer's toolkit. One project at a time; values cross as double.

#if defined(NALVOEND_EXPORTAR)
#define NALVOEND_API __attribute__((visibility("default")))
#else
#define NALVOEND_API
#endif

// Callers must be compiled with this same type, since it sets the size of the values written
// through pointers.
#define EN_API_FLOAT_TYPE double

#ifdef __cplusplus
extern "C" {
#endif

// EN_MAXID leaves out the terminating null, so an identifier buffer needs 32 characters.
typedef enum { EN_MAXID = 31, EN_MAXMSG = 255 } EN_SizeLimits;

// The numbers in these enumerations are part of the binary interface: callers pass them as plain
// int, so renumbering would break programs already built.
typedef enum {
    EN_ELEVATION = 0, EN_BASEDEMAND = 1, EN_PATTERN = 2, EN_EMITTER = 3, EN_INITQUAL = 4,
    EN_SOURCEQUAL = 5, EN_SOURCEPAT = 6, EN_SOURCETYPE = 7, EN_TANKLEVEL = 8, EN_DEMAND = 9,
    EN_HEAD = 10, EN_PRESSURE = 11, EN_QUALITY = 12, EN_SOURCEMASS = 13, EN_INITVOLUME = 14,
    EN_MIXMODEL = 15, EN_MIXZONEVOL = 16, EN_TANKDIAM = 17, EN_MINVOLUME = 18, EN_VOLCURVE = 19,
    EN_MINLEVEL = 20, EN_MAXLEVEL = 21, EN_MIXFRACTION = 22, EN_TANK_KBULK = 23,
    EN_TANKVOLUME = 24, EN_MAXVOLUME = 25, EN_CANOVERFLOW = 26, EN_DEMANDDEFICIT = 27
} EN_NodeProperty;

typedef enum {
    EN_DIAMETER = 0, EN_LENGTH = 1, EN_ROUGHNESS = 2, EN_MINORLOSS = 3, EN_INITSTATUS = 4,
    EN_INITSETTING = 5, EN_KBULK = 6, EN_KWALL = 7, EN_FLOW = 8, EN_VELOCITY = 9,
    EN_HEADLOSS = 10, EN_STATUS = 11, EN_SETTING = 12, EN_ENERGY = 13, EN_LINKQUAL = 14,
    EN_LINKPATTERN = 15, EN_PUMP_STATE = 16, EN_PUMP_EFFIC = 17, EN_PUMP_POWER = 18,
    EN_PUMP_HCURVE = 19, EN_PUMP_ECURVE = 20, EN_PUMP_ECOST = 21, EN_PUMP_EPAT = 22
} EN_LinkProperty;

// EN_HTIME follows the hydraulic run; EN_PERIODS, EN_QTIME, EN_HALTFLAG, EN_NEXTEVENT and
// EN_NEXTEVENTTANK are accepted but read as 0.
typedef enum {
    EN_DURATION = 0, EN_HYDSTEP = 1, EN_QUALSTEP = 2, EN_PATTERNSTEP = 3, EN_PATTERNSTART = 4,
    EN_REPORTSTEP = 5, EN_REPORTSTART = 6, EN_RULESTEP = 7, EN_STATISTIC = 8, EN_PERIODS = 9,
    EN_STARTTIME = 10, EN_HTIME = 11, EN_QTIME = 12, EN_HALTFLAG = 13, EN_NEXTEVENT = 14,
    EN_NEXTEVENTTANK = 15
} EN_TimeParameter;

typedef enum {
    EN_NODECOUNT = 0, EN_TANKCOUNT = 1, EN_LINKCOUNT = 2, EN_PATCOUNT = 3, EN_CURVECOUNT = 4,
    EN_CONTROLCOUNT = 5, EN_RULECOUNT = 6
} EN_CountType;

typedef enum { EN_JUNCTION = 0, EN_RESERVOIR = 1, EN_TANK = 2 } EN_NodeType;

typedef enum {
    EN_CVPIPE = 0, EN_PIPE = 1, EN_PUMP = 2, EN_PRV = 3, EN_PSV = 4, EN_PBV = 5, EN_FCV = 6,
    EN_TCV = 7, EN_GPV = 8
} EN_LinkType;

// A link that is not closed reads as EN_OPEN.
typedef enum { EN_CLOSED = 0, EN_OPEN = 1 } EN_LinkStatusType;

typedef enum {
    EN_CFS = 0, EN_GPM = 1, EN_MGD = 2, EN_IMGD = 3, EN_AFD = 4, EN_LPS = 5, EN_LPM = 6,
    EN_MLD = 7, EN_CMH = 8, EN_CMD = 9
} EN_FlowUnits;

typedef enum { EN_HW = 0, EN_DW = 1, EN_CM = 2 } EN_HeadLossType;

typedef enum { EN_CONST_HP = 0, EN_POWER_FUNC = 1, EN_CUSTOM = 2, EN_NOCURVE = 3 } EN_PumpType;

typedef enum { EN_NOSAVE = 0, EN_SAVE = 1, EN_INITFLOW = 10, EN_SAVE_AND_INIT = 11 } EN_InitHydOption;

NALVOEND_API int ENopen(const char* inpFile, const char* rptFile, const char* outFile);
NALVOEND_API int ENclose(void);

// ENsolveH runs the whole period by itself, discards any run opened with ENopenH and leaves the
// results of time 0. For a stepwise run call ENopenH, then ENinitH, then ENrunH and ENnextH in
// turn until the step is 0, and finally ENcloseH.
NALVOEND_API int ENsolveH(void);
NALVOEND_API int ENopenH(void);
NALVOEND_API int ENinitH(int initFlag);
NALVOEND_API int ENrunH(long* currentTime);
NALVOEND_API int ENnextH(long* tStep);
NALVOEND_API int ENcloseH(void);

NALVOEND_API int ENgettimeparam(int param, long* value);

NALVOEND_API int ENgetpatternindex(const char* id, int* index);
NALVOEND_API int ENgetpatternlen(int index, int* len);
NALVOEND_API int ENgetpatternvalue(int index, int period, EN_API_FLOAT_TYPE* value);

NALVOEND_API int ENgetnodeindex(const char* id, int* index);
NALVOEND_API int ENgetnodevalue(int index, int property, EN_API_FLOAT_TYPE* value);
NALVOEND_API int ENsetnodevalue(int index, int property, EN_API_FLOAT_TYPE value);

NALVOEND_API int ENgetlinkid(int index, char* id);
NALVOEND_API int ENgetlinkvalue(int index, int property, EN_API_FLOAT_TYPE* value);
NALVOEND_API int ENsetlinkvalue(int index, int property, EN_API_FLOAT_TYPE value);

#ifdef __cplusplus
}
#endif
