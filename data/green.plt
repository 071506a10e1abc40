; green palette: greens with dark green lines. Colours are $BBGGRR.
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$005A00
Color_Deg_Metka=$005A00
Color_Planets_Metka_Chart1=$008000
Color_Planets_Metka_Chart2=$A00000
Color_ZodiacColor1=$AAEBBE
Color_ZodiacColor2=$78CD8C
Color_ZodiacColor3=$CDF5DC
Color_ZodiacColor4=$B9DCA5
Color_Card_Cusp_Chart1=$0000C8
Color_Second_Wheel_Filler=$E6FAEB
