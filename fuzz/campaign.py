#!/usr/bin/env python3
"""fuzz/campaign.py BUILD [--executions N] [--processes P] [NAME...]

Runs fuzz targets of the build folder BUILD until each has run N inputs (ten million unless
said), on P processes at once (the machine's processors unless said). Every target starts with
one worker; when a worker ends, its processor goes to the target that has the longest still to
go, as a further worker on the same corpus (fuzz/run.sh). A target's workers are stopped once
their counts add up to N. Logs go to BUILD/fuzz/logs/NAME.W.log; at the end a line per target
gives its executions, summed from libFuzzer's final statistics, and the findings it made.
The status is 1 when any target made a finding."""

import argparse
import glob
import os
import re
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PAUSE = 30  # seconds between looks at the workers


class Worker:
    def __init__(self, build, name, number, runs, logs):
        self.log = os.path.join(logs, '%s.%d.log' % (name, number))
        with open(self.log, 'wb') as out:
            self.process = subprocess.Popen(
                [os.path.join(HERE, 'run.sh'), build, name, '-runs=%d' % runs,
                 '-seed=%d' % (1000 + number), '-timeout=25', '-print_final_stats=1'],
                stdout=out, stderr=subprocess.STDOUT)
        self.seen = (time.time(), 0)
        self.rate = 0.0

    def count(self):
        """The final count once the worker has ended, else the last one it reported."""
        with open(self.log, 'rb') as log:
            text = log.read().decode('latin-1')
        final = re.search(r'stat::number_of_executed_units: (\d+)', text)
        if final:
            return int(final.group(1))
        reported = re.findall(r'^#(\d+)', text, re.M)
        return int(reported[-1]) if reported else 0

    def look(self):
        now, count = time.time(), self.count()
        if count > self.seen[1]:
            self.rate = (count - self.seen[1]) / (now - self.seen[0])
            self.seen = (now, count)
        return count

    def running(self):
        return self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.send_signal(signal.SIGINT)  # libFuzzer prints its statistics
            self.process.wait()


class Target:
    def __init__(self, name):
        self.name = name
        self.workers = []

    def executions(self):
        return sum(w.look() for w in self.workers)

    def running(self):
        return [w for w in self.workers if w.running()]

    def time_left(self, goal):
        rate = sum(w.rate for w in self.running())
        return (goal - self.executions()) / rate if rate > 0 else float('inf')


def findings(build, name):
    return sorted(glob.glob(os.path.join(build, 'fuzz', 'findings', name + '-*')))


def main():
    parser = argparse.ArgumentParser(usage=__doc__.splitlines()[0])
    parser.add_argument('build')
    parser.add_argument('--executions', type=int, default=10_000_000)
    parser.add_argument('--processes', type=int, default=os.cpu_count() or 1)
    parser.add_argument('names', nargs='*')
    args = parser.parse_intermixed_args()
    build = os.path.abspath(args.build)
    names = args.names or sorted(os.path.basename(p)[:-len('.seeds')]
                                 for p in glob.glob(os.path.join(build, 'fuzz', '*.seeds')))
    logs = os.path.join(build, 'fuzz', 'logs')
    os.makedirs(logs, exist_ok=True)
    before = {name: findings(build, name) for name in names}
    targets = [Target(name) for name in names]
    goal = args.executions

    def start(target):
        left = goal - target.executions()
        target.workers.append(Worker(build, target.name, len(target.workers) + 1, left, logs))

    try:
        for target in targets:
            start(target)
        while any(t.running() for t in targets):
            time.sleep(PAUSE)
            for target in targets:
                if target.executions() >= goal:
                    for worker in target.running():
                        worker.stop()
            busy = sum(len(t.running()) for t in targets)
            going = [t for t in targets if t.running()]
            while busy < args.processes and going:
                start(max(going, key=lambda t: t.time_left(goal)))
                busy += 1
    finally:
        for target in targets:
            for worker in target.workers:
                worker.stop()

    found = False
    for target in targets:
        new = [f for f in findings(build, target.name) if f not in before[target.name]]
        found = found or bool(new)
        print('%-22s %11d executions, %d workers, %s' % (
            target.name, target.executions(), len(target.workers),
            ('findings: ' + ' '.join(new)) if new else 'no finding'))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
