/* Defines command ids as offsets from one base: 32000 + 9 is 32009. */
#define IDM_CN_BASE  32000
#define IDM_CN_NEW   (IDM_CN_BASE + 1)
#define IDM_CN_OPEN  (IDM_CN_BASE + 2)
#define IDM_CN_EXIT  (IDM_CN_BASE + 9)
