/* A qemu-user plugin that counts the guest instructions a program executes: every translated
 * block adds its instruction count to one counter each time it runs. At exit the total goes to
 * the file named by the plugin argument out=FILE, or to qemu's log.
 *   qemu-arm -plugin tools/qemu_insn_count/libinsn_count.so,out=count.txt PROGRAM ...
 * Marks split one run into its moments: with code=ADDRESS (where the program's first executable
 * segment starts as its ELF program headers give it; 0 when left out) and mark=ADDRESS for up to
 * eight functions of the program (their addresses as its symbol table gives them), the file gets
 * one line "mark ADDRESS COUNT ENTRIES" with the count when each marked function was first
 * entered and how many times it was entered, before the total. With stop=ADDRESS as well the run
 * ends when that function is first entered (a game waiting for a player would never end).
 * Debian's qemu-user is built with plugin support but ships no plugin header, so the few entry
 * points of qemu's public plugin interface (version 1, as in qemu 7) used here are declared below.
 */
#include <inttypes.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef uint64_t qemu_plugin_id_t;
struct qemu_plugin_tb;
struct qemu_plugin_insn;
struct qemu_info_t;
enum qemu_plugin_op { QEMU_PLUGIN_INLINE_ADD_U64 };
enum qemu_plugin_cb_flags { QEMU_PLUGIN_CB_NO_REGS };

void qemu_plugin_register_vcpu_tb_trans_cb(qemu_plugin_id_t id,
                                           void (*cb)(qemu_plugin_id_t, struct qemu_plugin_tb*));
size_t qemu_plugin_tb_n_insns(const struct qemu_plugin_tb* tb);
struct qemu_plugin_insn* qemu_plugin_tb_get_insn(const struct qemu_plugin_tb* tb, size_t idx);
uint64_t qemu_plugin_insn_vaddr(const struct qemu_plugin_insn* insn);
void qemu_plugin_register_vcpu_insn_exec_cb(struct qemu_plugin_insn* insn,
                                            void (*cb)(unsigned int vcpu_index, void* userdata),
                                            enum qemu_plugin_cb_flags flags, void* userdata);
void qemu_plugin_register_vcpu_tb_exec_inline(struct qemu_plugin_tb* tb, enum qemu_plugin_op op,
                                              void* ptr, uint64_t imm);
void qemu_plugin_register_atexit_cb(qemu_plugin_id_t id, void (*cb)(qemu_plugin_id_t, void*),
                                    void* userdata);
uint64_t qemu_plugin_start_code(void);
void qemu_plugin_outs(const char* string);

#define EXPORT __attribute__((visibility("default")))
#define MAX_MARKS 8

EXPORT int qemu_plugin_version = 1;

static uint64_t executed;
static char out_path[4096];

struct mark {
  uint64_t address; /* as the symbol table gives it; the load bias is added at translation */
  uint64_t count;   /* the counter when it was first entered */
  uint64_t entries;
  int reached;
};
static struct mark marks[MAX_MARKS];
static int mark_count;
static uint64_t code_address;
static uint64_t stop_address;
static int has_stop;

static void write_counts(void) {
  FILE* out = out_path[0] != '\0' ? fopen(out_path, "w") : NULL;
  char line[96];
  for (int i = 0; i < mark_count; ++i) {
    if (!marks[i].reached) continue;
    snprintf(line, sizeof line, "mark %" PRIx64 " %" PRIu64 " %" PRIu64 "\n", marks[i].address,
             marks[i].count, marks[i].entries);
    if (out != NULL)
      fputs(line, out);
    else
      qemu_plugin_outs(line);
  }
  snprintf(line, sizeof line, "%" PRIu64 "\n", executed);
  if (out != NULL) {
    fputs(line, out);
    fclose(out);
  } else {
    qemu_plugin_outs(line);
  }
}

/* The block that holds the marked instruction has already added its own instructions. */
static void on_mark(unsigned int vcpu_index, void* userdata) {
  (void)vcpu_index;
  struct mark* m = userdata;
  ++m->entries;
  if (!m->reached) {
    m->reached = 1;
    m->count = executed;
  }
  if (has_stop && m->address == stop_address) {
    write_counts();
    _Exit(0);
  }
}

static void on_translate(qemu_plugin_id_t id, struct qemu_plugin_tb* tb) {
  (void)id;
  const size_t n = qemu_plugin_tb_n_insns(tb);
  qemu_plugin_register_vcpu_tb_exec_inline(tb, QEMU_PLUGIN_INLINE_ADD_U64, &executed, n);
  if (mark_count == 0) return;
  /* A position-independent program is loaded at a bias where its code starts shows. */
  const uint64_t bias = qemu_plugin_start_code() - code_address;
  for (size_t i = 0; i < n; ++i) {
    struct qemu_plugin_insn* insn = qemu_plugin_tb_get_insn(tb, i);
    const uint64_t at = qemu_plugin_insn_vaddr(insn) - bias;
    for (int k = 0; k < mark_count; ++k) {
      if (marks[k].address == at)
        qemu_plugin_register_vcpu_insn_exec_cb(insn, on_mark, QEMU_PLUGIN_CB_NO_REGS, &marks[k]);
    }
  }
}

static void on_plugin_exit(qemu_plugin_id_t id, void* userdata) {
  (void)id;
  (void)userdata;
  write_counts();
}

EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const struct qemu_info_t* info, int argc,
                               char** argv) {
  (void)info;
  for (int i = 0; i < argc; ++i) {
    if (strncmp(argv[i], "out=", 4) == 0) {
      snprintf(out_path, sizeof out_path, "%s", argv[i] + 4);
    } else if (strncmp(argv[i], "code=", 5) == 0) {
      code_address = strtoull(argv[i] + 5, NULL, 16);
    } else if (strncmp(argv[i], "mark=", 5) == 0 && mark_count < MAX_MARKS) {
      marks[mark_count++].address = strtoull(argv[i] + 5, NULL, 16);
    } else if (strncmp(argv[i], "stop=", 5) == 0) {
      stop_address = strtoull(argv[i] + 5, NULL, 16);
      has_stop = 1;
      if (mark_count < MAX_MARKS) marks[mark_count++].address = stop_address;
    }
  }
  qemu_plugin_register_vcpu_tb_trans_cb(id, on_translate);
  qemu_plugin_register_atexit_cb(id, on_plugin_exit, NULL);
  return 0;
}
