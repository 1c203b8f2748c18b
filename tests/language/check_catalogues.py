#!/usr/bin/env python3
"""Checks that the translation catalogues are whole.

    check_catalogues.py --lupdate L --lrelease R --sources SRC --form GEN CATALOGUE.ts...

lupdate collects every text that the generated forms (GEN, the build's form
folder) and the tool's sources under SRC pass through the catalogues. Each
catalogue must hold each of them with a finished translation, all catalogues
the same entries, and lrelease -nounfinished must report nothing unfinished.
What is missing is printed as <message> blocks to add to both catalogues
(the translation is the source: fill in the language's wording).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

# The tool's own code (the updater is a program of its own, without catalogues).
SOURCE_DIRS = ['app', 'behaviour', 'dialogs', 'sections', 'settings', 'modem']


def collect(root, skip_build_dirs=False):
    files, dirs = [], set()
    for here, subdirs, names in os.walk(root):
        if skip_build_dirs:
            subdirs[:] = [d for d in subdirs if d != 'CMakeFiles' and not d.endswith('_autogen')]
        for n in sorted(names):
            if n.endswith(('.cpp', '.h')):
                files.append(os.path.join(here, n))
                dirs.add(here)
    return files, dirs


def messages(ts_path):
    """{(context, source): translation or None when unfinished}"""
    out = {}
    for ctx in ET.parse(ts_path).getroot().findall('context'):
        name = ctx.findtext('name')
        for m in ctx.findall('message'):
            if m.get('numerus') == 'yes':
                raise SystemExit('%s: plural entries are not used by the tool' % ts_path)
            tr = m.find('translation')
            finished = tr is not None and not tr.get('type') and (tr.text or '') != ''
            out[(name, m.findtext('source'))] = tr.text if finished else None
    return out


def block(source):
    s = escape(source, {'"': '&quot;', "'": '&apos;'})
    return ('    <message>\n        <source>%s</source>\n'
            '        <translation>%s</translation>\n    </message>' % (s, s))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--lupdate', required=True)
    ap.add_argument('--lrelease', required=True)
    ap.add_argument('--sources', required=True)
    ap.add_argument('--form', required=True)
    ap.add_argument('catalogues', nargs='+')
    a = ap.parse_args()

    files, dirs = collect(a.form, skip_build_dirs=True)
    if not any(f.endswith('ui_mainwindow.h') for f in files):
        print('no generated main form under %s: build the tool first' % a.form)
        return 1
    for d in SOURCE_DIRS:
        f, ds = collect(os.path.join(a.sources, d))
        files += f
        dirs |= ds

    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        lst = os.path.join(tmp, 'files.lst')
        with open(lst, 'w', encoding='utf-8') as fh:
            fh.write('\n'.join(files) + '\n')
        found_ts = os.path.join(tmp, 'found.ts')
        cmd = [a.lupdate, '-locations', 'none', '-no-obsolete']
        for d in sorted(dirs):
            cmd += ['-I', d]
        cmd += ['@' + lst, '-ts', found_ts]
        run = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
        if run.returncode != 0:
            print(run.stdout)
            return 1
        # a text lupdate cannot read is a text no catalogue can translate
        for line in run.stdout.splitlines():
            if re.search(r'Cannot invoke tr\(\) like this|Qualifying with unknown|Discarding unconsumed', line):
                problems.append('lupdate: ' + line.strip())
        found = messages(found_ts)

        tables = {c: messages(c) for c in a.catalogues}
        for c, table in tables.items():
            name = os.path.basename(c)
            missing = [k for k in found if k not in table]
            for context in sorted({k[0] for k in missing}):
                texts = [k[1] for k in missing if k[0] == context]
                problems.append('%s lacks %d text(s) of the context %s; add to <context> %s:'
                                % (name, len(texts), context, context))
                problems += [block(t) for t in texts]
            unfinished = [k for k, v in table.items() if v is None]
            if unfinished:
                problems.append('%s has %d unfinished entries:' % (name, len(unfinished)))
                problems += ['  %s: %r' % k for k in unfinished]

            qm = os.path.join(tmp, name + '.qm')
            rel = subprocess.run([a.lrelease, '-nounfinished', c, '-qm', qm], stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, universal_newlines=True)
            counts = re.search(r'Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)',
                               rel.stdout)
            if rel.returncode != 0 or not counts:
                problems.append('%s: lrelease failed:\n%s' % (name, rel.stdout))
            elif counts.group(3) != '0' or 'Ignored' in rel.stdout or 'untranslated' in rel.stdout:
                problems.append('%s: lrelease reports unfinished entries:\n%s' % (name, rel.stdout))
            else:
                print('%s: %s finished entries, none unfinished' % (name, counts.group(2)))

        keys = [set(t) for t in tables.values()]
        if any(k != keys[0] for k in keys):
            union = set.union(*keys)
            for c, table in tables.items():
                for k in sorted(union - set(table)):
                    problems.append('%s lacks the entry %s: %r that another catalogue has'
                                    % (os.path.basename(c), k[0], k[1]))

    print('%d texts found in the forms and the code' % len(found))
    if problems:
        print('\n'.join(problems))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
